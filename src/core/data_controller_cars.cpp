// The player's bikes: ownership, free rentals, upgrade levels, bought options and plates.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"
#include "core/x_debug.h"
#include "engine/store/key_value_store.h"
#include "menus/garage_item.h"
#include "services/achievements.h"

namespace {

using profile::store;

// Saved values are found by prefix plus model name, so changing a prefix or a model name orphans
// what players already have.
std::string key(std::string_view prefix, const std::string& carModel) { return std::string(prefix) + carModel; }

int read(std::string_view prefix, const std::string& carModel) { return profile::readInt(key(prefix, carModel), 0); }

// Reads the saved level, adds one and writes it back; a bike without a record goes from 0 to 1. No
// upper limit is applied here, so the caller has to check it.
void stepUp(std::string_view prefix, const std::string& carModel) {
    const std::string k = key(prefix, carModel);
    store().setInt(k, profile::readInt(k, 0) + 1);
}

// The option kind is part of the key, so each bike keeps a separate list per kind.
std::string itemsKey(const std::string& carModel, const GarageItem& item) {
    return "carItems_" + carModel + "_" + item.type();
}

// The bought indices of one option kind. Anything but a JSON list of whole numbers reads
// as nothing bought, so a damaged value never takes the garage down (option 0 stays owned).
std::vector<int> boughtItems(const std::string& k) {
    const std::string text = store().getString(k, "");
    if (text.empty()) return {};
    // With exceptions switched off, broken text gives a discarded value, which fails is_array()
    // and takes the same path as any other wrong shape.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> items;
    bool valid = parsed.is_array();
    if (valid) {
        for (const auto& e : parsed) {
            // The range is tested in 64 bits before get<int>() narrows the number; 3000000000
            // would otherwise turn into a different index. One bad element rejects the whole list,
            // so [1, 2, "x"] reads as empty and not as 1 and 2.
            if (!e.is_number_integer() || e.get<long long>() < INT32_MIN || e.get<long long>() > INT32_MAX) {
                valid = false;
                break;
            }
            items.push_back(e.get<int>());
        }
    }
    if (!valid) {
        xDebug::LogError(xDebug::Outside(k) + " holds \"" + xDebug::Outside(text) +
                         "\", not a list of option numbers; reading it as empty");
        return {};
    }
    return items;
}

// Marks a plate that was never set. An empty plate is a different value and is returned as it
// stands.
constexpr std::string_view unsetPlate = "_EMPTY_";
constexpr std::string_view firstPlate = "ORVANTIS";

}  // namespace

int DataController::getMaxSpeedUpgradeLevelForCar(const std::string& carModel) const {
    return read("carMaxSpeed_", carModel);
}
int DataController::getBrakingUpgradeLevelForCar(const std::string& carModel) const {
    return read("carBrakingSpeed_", carModel);
}
// Handling is saved under the strafe prefix, the same key that increaseStrafeSpeedUpgradeLevel()
// raises.
int DataController::getHandlingUpgradeLevelForCar(const std::string& carModel) const {
    return read("carStrafeSpeed_", carModel);
}
int DataController::getAccelerationUpgradeLevelForCar(const std::string& carModel) const {
    return read("carAcceleration_", carModel);
}
int DataController::getNitroUpgradeLevelForCar(const std::string& carModel) const {
    return read("carNitro_", carModel);
}

void DataController::increaseMaxSpeedUpgradeLevel(const std::string& carModel) { stepUp("carMaxSpeed_", carModel); }
void DataController::increaseBrakingSpeedUpgradeLevel(const std::string& carModel) {
    stepUp("carBrakingSpeed_", carModel);
}
void DataController::increaseStrafeSpeedUpgradeLevel(const std::string& carModel) {
    stepUp("carStrafeSpeed_", carModel);
}
void DataController::increaseAccelerationUpgradeLevel(const std::string& carModel) {
    stepUp("carAcceleration_", carModel);
}
void DataController::increaseNitroUpgradeLevel(const std::string& carModel) { stepUp("carNitro_", carModel); }

// The last selected colour, decal and tyres read as 0 until one is saved. The setters store the
// index without asking whether that option is owned.
int DataController::getLastSelectedColorForCar(const std::string& carModel) const {
    return read("carLastSelectedColor_", carModel);
}
void DataController::setLastSelectedColorForCar(const std::string& carModel, int index) {
    store().setInt(key("carLastSelectedColor_", carModel), index);
}
int DataController::getLastSelectedDecalForCar(const std::string& carModel) const {
    return read("carLastSelectedDecal_", carModel);
}
void DataController::setLastSelectedDecalForCar(const std::string& carModel, int index) {
    store().setInt(key("carLastSelectedDecal_", carModel), index);
}
int DataController::getLastSelectedTiresForCar(const std::string& carModel) const {
    return read("carLastSelectedTires_", carModel);
}
void DataController::setLastSelectedTiresForCar(const std::string& carModel, int index) {
    store().setInt(key("carLastSelectedTires_", carModel), index);
}

// A running free rental counts as purchased. The saved flag is tested first, so the rental record
// of an owned bike isn't looked at here; otherwise the check may delete an expired rental, which
// is why this method isn't const.
bool DataController::isCarPurchased(const std::string& carModel) {
    return store().getBool(key("carPurchased_", carModel), false) || hoursLeftForFreeCar(carModel) > 0;
}

// Passing false only clears the flag: it leaves a rental running and takes back no achievement.
void DataController::setCarPurchased(const std::string& carModel, bool isPurchased) {
    store().setBool(key("carPurchased_", carModel), isPurchased);
    if (!isPurchased) return;
    // Collection achievements at three, five and eight bikes; counted afresh each time.
    const auto& ids = BikeCatalogue::current().collectionAchievements;
    // Paired by position with the catalogue's ids, so that list must not have more than three
    // entries. Every threshold is tested each time: with five bikes the first two ids are
    // prepared, then all pending ones are unlocked in one call after the loop.
    constexpr int above[] = {2, 4, 7};
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (getPurchasedCarCount() > above[i]) Achievements::prepareAchievementForUnlock(ids[i]);
    Achievements::unlockPendingAchievements();
}

// Walks the catalogue and not the saved keys, so a saved bike that is no longer in the catalogue
// isn't counted.
int DataController::getPurchasedCarCount() const {
    int count = 0;
    for (const CarData& car : BikeCatalogue::current().cars)
        if (car.isPurchased()) ++count;
    return count;
}

// The end is in Unix seconds and replaces any earlier one; 0 reads as no rental.
void DataController::setCarFreeUntil(const std::string& carModel, int untilTimeStamp) {
    store().setInt(key("carFree_", carModel), untilTimeStamp);
}

// Rounds up to whole hours, so a rental counts until its last second: 3601 seconds left gives 2,
// and 1 second gives 1. At the exact end the result is 0 but the record stays; a later call
// deletes it.
int DataController::hoursLeftForFreeCar(const std::string& carModel) {
    const std::string k = key("carFree_", carModel);
    // Widened to 64 bits so that the subtraction from the current time can't overflow.
    const std::int64_t until = profile::readInt(k, 0);
    if (until == 0) return 0;
    const std::int64_t now =
        std::chrono::floor<std::chrono::seconds>(game_clock::deviceUtcNow()).time_since_epoch().count();
    if (until >= now) return static_cast<int>(std::ceil(static_cast<float>(until - now) / 3600.0f));
    store().deleteKey(k);
    return 0;
}

bool DataController::isGarageItemPurchased(const std::string& carModel, const GarageItem& item) const {
    if (item.index == 0) return true;  // the first option of every kind is always owned
    const auto items = boughtItems(itemsKey(carModel, item));
    return std::find(items.begin(), items.end(), item.index) != items.end();
}

void DataController::setGarageItemPurchased(const std::string& carModel, const GarageItem& item) {
    const std::string k = itemsKey(carModel, item);
    // Damaged text reads as empty here too, so this write replaces it with a list holding just the
    // new index. Normally "[1,2]" and index 4 become "[1,2,4]". An index bought twice is listed
    // twice, which doesn't affect the lookup.
    auto items = boughtItems(k);
    items.push_back(item.index);
    store().setString(k, nlohmann::json(items).dump());
}

// The first read saves the starting plate, so a getter call can write to the profile.
std::string DataController::getPlateForCar(const std::string& carModel) {
    const std::string k = key("carPlate_", carModel);
    std::string plate = store().getString(k, unsetPlate);
    if (plate != unsetPlate) return plate;
    store().setString(k, firstPlate);
    return std::string(firstPlate);
}

// Saving the unset marker as a plate would make the next getPlateForCar() put the starting plate
// back.
void DataController::setPlateForCar(const std::string& carModel, const std::string& newPlate) {
    store().setString(key("carPlate_", carModel), newPlate);
}

std::string DataController::lastSelectedCarModel() const { return store().getString("lastSelectedCarModel", ""); }

void DataController::setLastSelectedCarModel(const std::string& value) {
    // Saved before the event is raised, so a listener that calls lastSelectedCarModel() gets the
    // new bike. The event is raised even when the model is unchanged.
    store().setString("lastSelectedCarModel", value);
    carChanged.raise(value);
}
