/*
 * Turns a bike's fixed catalogue numbers and the levels saved for its model into current, next and
 * full statistics, a rating and upgrade prices. Reads pass through storedLevel() and level steps
 * through stepLevel(); both fetch the player data anew on each call, so a result reflects the
 * profile at that moment. The statistics feed the ratings, and the levels feed the prices.
 * Cosmetic choices take the same path: a saved index is read and then resolved against the bike's
 * own option list. Without player data, levels and indexes read as 0 and writes are dropped.
 */
#include "core/car_data.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <spdlog/fmt/fmt.h>

#include "core/data_controller.h"
#include "core/x_debug.h"

namespace {

// The player data of the scene; a missing one reads as a fresh profile.
DataController* playerData() {
    // Fetched per call and not kept, because the object belongs to a scene and a saved pointer
    // could outlive it.
    DataController* data = DataController::instance();
    if (!data) xDebug::LogError("CarData: no player data in the scene; using defaults");
    return data;
}

// The getter comes in as a member pointer, so the upgrade levels and the saved option indexes
// share one null check. The fallback 0 therefore means both "no upgrades" and "first option".
int storedLevel(int (DataController::*read)(const std::string&) const, const std::string& model) {
    DataController* data = playerData();
    return data ? (data->*read)(model) : 0;
}

// With no player data the step is lost after the log line; the caller gets no sign of it.
void stepLevel(void (DataController::*step)(const std::string&), const std::string& model) {
    if (DataController* data = playerData()) (data->*step)(model);
}

// Grows linearly, and the level is not held to a cap. A base of 100 at level 3 with factor 250 and
// step 0.03 gives 100 + 3 * 7.5 = 122.5.
float upgraded(float base, int level, float factor, float step) {
    return base + static_cast<float>(level) * factor * step;
}

// The option at the stored index, or option 0 when the catalogue no longer has it.
template <class Item>
const Item* optionAt(const std::vector<Item>& options, int stored, const std::string& model) {
    // Has to come first, since front() below is undefined on an empty list.
    if (options.empty()) return nullptr;
    // With 3 options, 0 to 2 pass; -1 and 3 fall back.
    if (stored < 0 || static_cast<std::size_t>(stored) >= options.size()) {
        // The saved index is left as it is, so the message returns on each call until a new choice
        // is stored.
        xDebug::LogError(fmt::format("bike {}: stored {} option {} is not in its {} options; using option 0",
                                     xDebug::Outside(model), options.front().type(), stored, options.size()));
        return &options.front();
    }
    // Points into the bike's own list, so it stays valid only while the record lives and that list
    // is not changed.
    return &options[static_cast<std::size_t>(stored)];
}

}  // namespace

int CarData::maxSpeedUpgradeLevel() const { return storedLevel(&DataController::getMaxSpeedUpgradeLevelForCar, model); }
int CarData::brakingUpgradeLevel() const { return storedLevel(&DataController::getBrakingUpgradeLevelForCar, model); }
int CarData::handlingUpgradeLevel() const { return storedLevel(&DataController::getHandlingUpgradeLevelForCar, model); }
int CarData::accelerationUpgradeLevel() const {
    return storedLevel(&DataController::getAccelerationUpgradeLevelForCar, model);
}
int CarData::nitroUpgradeLevel() const { return storedLevel(&DataController::getNitroUpgradeLevelForCar, model); }

void CarData::increaseMaxSpeedUpgradeLevel() const { stepLevel(&DataController::increaseMaxSpeedUpgradeLevel, model); }
void CarData::increaseBrakingUpgradeLevel() const {
    stepLevel(&DataController::increaseBrakingSpeedUpgradeLevel, model);
}
// Handling is raised through the player data's strafe-speed method; no step method there has
// handling in its name.
void CarData::increaseHandlingUpgradeLevel() const {
    stepLevel(&DataController::increaseStrafeSpeedUpgradeLevel, model);
}
void CarData::increaseAccelerationUpgradeLevel() const {
    stepLevel(&DataController::increaseAccelerationUpgradeLevel, model);
}
void CarData::increaseNitroUpgradeLevel() const { stepLevel(&DataController::increaseNitroUpgradeLevel, model); }

// One level adds 160 * 0.031 = 4.96 here, against 4.8 in the next and full values. At level 5 that
// is 24.8 above the base.
float CarData::upgradedMaxSpeed() const {
    return upgraded(maxSpeed, maxSpeedUpgradeLevel(), maxSpeedUpgradeFactor, realMaxSpeedStep);
}
// From level 5 this shows 6 * 4.8 = 28.8 above the base, a visible gain of 4.0 over the current
// 24.8.
float CarData::nextUpgradedMaxSpeed() const {
    return upgraded(maxSpeed, maxSpeedUpgradeLevel() + 1, maxSpeedUpgradeFactor, upgradeStep);
}
// Uses the cap in place of the saved level, so it needs no player data.
float CarData::maxUpgradedMaxSpeed() const {
    return upgraded(maxSpeed, maxSpeedMaxUpgrades, maxSpeedUpgradeFactor, upgradeStep);
}
float CarData::upgradedBraking() const {
    return upgraded(braking, brakingUpgradeLevel(), brakingUpgradeFactor, upgradeStep);
}
// The cap is not tested: on a fully upgraded bike this lies one step, 7.5, above
// maxUpgradedBraking().
float CarData::nextUpgradedBraking() const {
    return upgraded(braking, brakingUpgradeLevel() + 1, brakingUpgradeFactor, upgradeStep);
}
float CarData::maxUpgradedBraking() const {
    return upgraded(braking, brakingMaxUpgrades, brakingUpgradeFactor, upgradeStep);
}
float CarData::upgradedHandling() const {
    return upgraded(handling, handlingUpgradeLevel(), handlingUpgradeFactor, upgradeStep);
}
float CarData::nextUpgradedHandling() const {
    return upgraded(handling, handlingUpgradeLevel() + 1, handlingUpgradeFactor, upgradeStep);
}
float CarData::maxUpgradedHandling() const {
    return upgraded(handling, handlingMaxUpgrades, handlingUpgradeFactor, upgradeStep);
}
// One level is worth 100 * 0.03 = 3.
float CarData::upgradedAcceleration() const {
    return upgraded(acceleration, accelerationUpgradeLevel(), accelerationUpgradeFactor, upgradeStep);
}
float CarData::nextUpgradedAcceleration() const {
    return upgraded(acceleration, accelerationUpgradeLevel() + 1, accelerationUpgradeFactor, upgradeStep);
}
float CarData::maxUpgradedAcceleration() const {
    return upgraded(acceleration, accelerationMaxUpgrades, accelerationUpgradeFactor, upgradeStep);
}
// Nitro has no factor or step; a level adds exactly 1.
float CarData::upgradedNitro() const { return nitro + static_cast<float>(nitroUpgradeLevel()); }
float CarData::nextUpgradedNitro() const { return nitro + static_cast<float>(nitroUpgradeLevel()) + 1; }
float CarData::maxUpgradedNitro() const { return nitro + static_cast<float>(nitroMaxUpgrades); }

// The fractions are added before the cast cuts them off, so two statistics ending in .5 together
// give a whole point.
int CarData::currentPR() const {
    const float sum = upgradedAcceleration() + upgradedBraking() + upgradedHandling() + upgradedMaxSpeed() + nitro +
                      static_cast<float>(nitroUpgradeLevel());
    return static_cast<int>(sum);
}

// Same sum with the caps in place of the saved levels, so it stays constant for a bike while
// currentPR() climbs.
int CarData::maxPR() const {
    const float sum = maxUpgradedAcceleration() + maxUpgradedBraking() + maxUpgradedHandling() + maxUpgradedMaxSpeed() +
                      nitro + static_cast<float>(nitroMaxUpgrades);
    return static_cast<int>(sum);
}

// For P = 50000, level 3, a = 33, b = 70: 1515.15 + 2142.86 = 3658.01, which becomes 3600. The a
// part is the price at level 0, and P / b is added per level, so smaller divisors make an upgrade
// dearer.
int CarData::upgradePrice(int price, int level, int a, int b) {
    // L * P overflowed 32 bits for dear bikes at high levels; 64 bits give the same
    // price wherever the old product fitted.
    const auto product = static_cast<std::int64_t>(level) * static_cast<std::int64_t>(price);
    const float x =
        static_cast<float>(price) / static_cast<float>(a) + static_cast<float>(product) / static_cast<float>(b);
    // Rounds down, so a sum under 100 costs nothing: P = 3000 at level 0 with a = 33 gives 90.9
    // and then 0.
    const float rounded = std::floor(x / 100.0f) * 100.0f;
    constexpr int topPrice = std::numeric_limits<int>::max() / 100 * 100;  // the dearest whole hundred
    // 2147483600 has no exact float and rounds up to 2147483648, so whatever stays below this
    // bound fits an int.
    constexpr auto top = static_cast<float>(topPrice);
    // Both bounds must be tested before the cast, because converting a float outside the int range
    // is undefined.
    if (rounded >= top) return topPrice;
    if (rounded <= -top) return -topPrice;
    return static_cast<int>(rounded);
}

int CarData::upgradeMaxSpeedPrice() const { return upgradePrice(price, maxSpeedUpgradeLevel(), 33, 70); }
int CarData::upgradeAccelerationPrice() const { return upgradePrice(price, accelerationUpgradeLevel(), 35, 75); }
int CarData::upgradeHandlingPrice() const { return upgradePrice(price, handlingUpgradeLevel(), 50, 90); }
int CarData::upgradeBrakingPrice() const { return upgradePrice(price, brakingUpgradeLevel(), 50, 100); }
// Has the smallest divisors of the five, so at equal level nitro is the dearest upgrade.
int CarData::upgradeNitroPrice() const { return upgradePrice(price, nitroUpgradeLevel(), 30, 50); }

const CarColor* CarData::lastSelectedColor() const {
    return optionAt(availableColors, storedLevel(&DataController::getLastSelectedColorForCar, model), model);
}
const CarDecal* CarData::lastSelectedDecal() const {
    return optionAt(availableDecals, storedLevel(&DataController::getLastSelectedDecalForCar, model), model);
}
const CarTire* CarData::lastSelectedTire() const {
    return optionAt(availableTires, storedLevel(&DataController::getLastSelectedTiresForCar, model), model);
}

// Saves the item's own index, which lastSelectedColor() later uses as a position in
// availableColors. The two must agree, or another colour comes back; decals and tires follow the
// same rule.
void CarData::setLastSelectedColor(const CarColor& item) const {
    if (DataController* data = playerData()) data->setLastSelectedColorForCar(model, item.index);
}
void CarData::setLastSelectedDecal(const CarDecal& item) const {
    if (DataController* data = playerData()) data->setLastSelectedDecalForCar(model, item.index);
}
void CarData::setLastSelectedTire(const CarTire& item) const {
    if (DataController* data = playerData()) data->setLastSelectedTiresForCar(model, item.index);
}

// The price test goes first, so a free bike counts as owned even without player data, and
// setPurchased(false) cannot take it away.
bool CarData::isPurchased() const {
    if (price == 0) return true;
    DataController* data = playerData();
    return data && data->isCarPurchased(model);
}

void CarData::setPurchased(bool purchased) const {
    if (DataController* data = playerData()) data->setCarPurchased(model, purchased);
}
