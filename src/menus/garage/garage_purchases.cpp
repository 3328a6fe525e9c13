// The purchase bar, buying the bike on show or a pending item, the five upgrades, and the
// route to the coin store when coins are short. Coins are checked before anything is written,
// and the ownership and the coin change go to the store in one transaction.
#include <array>

#include "career/store_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/audio_type.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/widgets/interface_sound.h"
#include "runs/results_format.h"
#include "services/facades/do_rovuroriz.h"

namespace {

// Accepts null, so parts that the layout lacks can be passed without a test at each call.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

std::string term(std::string_view key) { return engine::Localization::instance().get(key); }

// One upgradable statistic: its level, cap and price, and the step up.
struct Upgrade {
    // Level and price are member functions while the cap is a plain data member, hence the
    // different pointer types and the call without parentheses for the cap in
    // buttonUpgradeClicked. The functions are const, so a const CarData is enough to step an
    // upgrade.
    int (CarData::*level)() const;
    int CarData::*cap;
    int (CarData::*price)() const;
    void (CarData::*increase)() const;
};
// Nitro has to stay last, because upgradeNamed falls back to the final entry.
const std::array<std::pair<std::string_view, Upgrade>, 5> kUpgrades{{
    {"maxSpeed",
     {&CarData::maxSpeedUpgradeLevel, &CarData::maxSpeedMaxUpgrades, &CarData::upgradeMaxSpeedPrice,
      &CarData::increaseMaxSpeedUpgradeLevel}},
    {"acceleration",
     {&CarData::accelerationUpgradeLevel, &CarData::accelerationMaxUpgrades, &CarData::upgradeAccelerationPrice,
      &CarData::increaseAccelerationUpgradeLevel}},
    {"handling",
     {&CarData::handlingUpgradeLevel, &CarData::handlingMaxUpgrades, &CarData::upgradeHandlingPrice,
      &CarData::increaseHandlingUpgradeLevel}},
    {"braking",
     {&CarData::brakingUpgradeLevel, &CarData::brakingMaxUpgrades, &CarData::upgradeBrakingPrice,
      &CarData::increaseBrakingUpgradeLevel}},
    {"nitro",
     {&CarData::nitroUpgradeLevel, &CarData::nitroMaxUpgrades, &CarData::upgradeNitroPrice,
      &CarData::increaseNitroUpgradeLevel}},
}};

// Any name but the first four is nitro.
const Upgrade& upgradeNamed(std::string_view name) {
    for (const auto& [key, upgrade] : kUpgrades)
        if (key == name) return upgrade;
    return kUpgrades.back().second;
}

}  // namespace

// Works in two modes. With an item, that item becomes pending and its price is already on its
// button. With null, the bike itself is for sale: its price is shown and the tabs are hidden,
// since parts can't be fitted to a bike the player does not own. In both, the buy button takes the
// place of the next button.
void GarageController::activatePurchaseBar(GarageItem* item) {
    if (item) {
        currentGarageItem = item;
    } else if (const CarData* car = currentCarData()) {
        show(purchasePriceContainerGO, true);
        if (purchasePrice) purchasePrice->text = results_format::score(car->price) + "©";
        for (const GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) show(tab->button, false);
    }
    show(nextButtonGO, false);
    show(buyButtonGO, true);
}

// Returns the bar to its resting state and takes a pending item off the bike. Code that wants to
// keep an item must store it as the last usable one before calling this, as buyItem and
// itemClicked do.
void GarageController::disablePurchaseBar() {
    show(purchasePriceContainerGO, false);
    for (const GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) show(tab->button, true);
    show(nextButtonGO, true);
    show(buyButtonGO, false);
    if (currentGarageItem) {
        const std::string kind = currentGarageItem->type();
        if (kind == "color")
            setCarColor(lastSelectedUsableColor);
        else if (kind == "decal")
            setCarDecal(lastSelectedUsableDecal);
        else
            setCarTire(lastSelectedUsableTires);
    }
    // Cleared after the restore, which still needs the item's kind.
    currentGarageItem = nullptr;
}

// Returns false only before anything has been written, so the caller can offer the coin store. A
// balance equal to the price is enough: 500 coins buy a bike for 500 and leave 0.
bool GarageController::buyCar(const CarData& car) {
    DataController* data = DataController::instance();
    if (!data || data->coins() < car.price) return false;
    // Ownership, the selected model and the charge belong in one transaction, so the store can't
    // end up with a bike that was not paid for or a charge without a bike.
    engine::KeyValueStore::current().transaction([&] {
        car.setPurchased(true);
        lastSelectedUsableCarIndex = currentCarIndex;
        data->setLastSelectedCarModel(car.model);
        data->AddCoins(-car.price, "CARPURCHASE");
    });
    // Brings back the tabs and the next button, which the trainer started below will point at.
    disablePurchaseBar();
    playInterfaceSound(AudioType::UI_PURCHASE);
    startTask(FlowVehicleBought());
    // The catalogue's first bike is the one the trainer leads a new player to.
    if (car.index == 0) TrainerController::display(TrainingTypes::SelfMoto, nullptr, 60, true, 0);
    DORovuroriz::LogProgress("unlock", car.model);
    return true;
}

// The caller has to make sure the item is not owned yet; here only the balance is checked. The
// reference stays valid when disablePurchaseBar clears currentGarageItem, because the item itself
// lives in its list.
bool GarageController::buyItem(const CarData& car, GarageItem& item) {
    DataController* data = DataController::instance();
    if (!data || data->coins() < item.price) return false;
    const std::string kind = item.type();
    engine::KeyValueStore::current().transaction([&] {
        data->setGarageItemPurchased(car.model, item);
        data->AddCoins(-item.price, "GARAGEITEM");
        // The bought item becomes the last usable one, so disablePurchaseBar fits it to the bike
        // instead of reverting to the part used before.
        if (kind == "color") {
            lastSelectedUsableColor = static_cast<CarColor&>(item);
            car.setLastSelectedColor(lastSelectedUsableColor);
        } else if (kind == "decal") {
            lastSelectedUsableDecal = static_cast<CarDecal&>(item);
            car.setLastSelectedDecal(lastSelectedUsableDecal);
        } else {
            lastSelectedUsableTires = static_cast<CarTire&>(item);
            car.setLastSelectedTire(lastSelectedUsableTires);
        }
    });
    // The button is changed in place to the look of an owned item, as buildItemList does not run
    // again for a list that already has buttons. The size must match the one used there.
    if (item.relatedGameObject) {
        if (engine::Object* image = item.relatedGameObject->find("image"))
            if (auto* rect = image->getComponent<engine::ui::RectTransform>()) rect->sizeDelta = {146, 92};
        show(item.relatedGameObject->find("purchase"), false);
        if (engine::Object* price = item.relatedGameObject->find("price"))
            if (auto* text = price->getComponent<engine::ui::Text>()) text->text.clear();
    }
    disablePurchaseBar();
    playInterfaceSound(AudioType::UI_PURCHASE);
    currentCarChanged();
    return true;
}

// One button sells two things: the bike if it is not owned, otherwise the pending item. The bike
// comes first, so an item can't be bought for a bike the player lacks.
void GarageController::buttonBuyClicked() {
    const CarData* car = currentCarData();
    DataController* data = DataController::instance();
    if (!car || !data) return;
    const bool owned = car->isPurchased();
    if (!owned) {
        if (buyCar(*car)) return;
        // The shortage is what is missing, not the full price: a price of 900 with 650 coins gives
        // 250.
        showShortageMessage("notenoughcoinsforitem", car->price - data->coins());
        return;
    }
    if (!currentGarageItem) return;
    // An owned item is never for sale (a second purchase would store it twice).
    if (data->isGarageItemPurchased(car->model, *currentGarageItem) || currentGarageItem->price <= 0) {
        disablePurchaseBar();
        return;
    }
    if (buyItem(*car, *currentGarageItem)) return;
    // The pending item is still set here, because buyItem clears it only after a successful
    // purchase.
    showShortageMessage("notenoughcoinsforitem", currentGarageItem->price - data->coins());
}

// Refuses at the cap, then checks coins, then charges and steps the level together. The displays
// are refreshed after the transaction so that they read the new level.
void GarageController::buttonUpgradeClicked(const std::string& upgradeType) {
    const CarData* car = currentCarData();
    DataController* data = DataController::instance();
    if (!car || !data) return;
    const Upgrade& upgrade = upgradeNamed(upgradeType);
    const int levelBefore = (car->*upgrade.level)();
    if (levelBefore >= car->*upgrade.cap) return;
    // Read once before the step, so the check, the reported shortage and the charge all use the
    // price of the same level.
    const int price = (car->*upgrade.price)();
    showUpgradeTrainer(upgradeType);
    if (data->coins() < price) {
        displayInsufficentCreditsForUpgradeMessage(price - data->coins());
        return;
    }
    engine::KeyValueStore::current().transaction([&] {
        data->AddCoins(-price, "CARUPGRADE");
        (car->*upgrade.increase)();
    });
    updateCarStats();
    updateCarUpgrades();
    currentCarChanged();
    playInterfaceSound(AudioType::UI_PURCHASE);
    // The level logged is the one reached: from level 2 the entry ends in "_3".
    DORovuroriz::LogProgress("upgrade", car->model + "_" + upgradeType + "_" + std::to_string(levelBefore + 1));
}

void GarageController::displayInsufficentCreditsForUpgradeMessage(int coinsNeeded) {
    showShortageMessage("notenoughcoinsforupgrade", coinsNeeded);
}

// Asks whether to go to the coin store. The answer comes later, so the handler carries its own
// copy of the amount and nothing from the garage.
void GarageController::showShortageMessage(const std::string& messageTerm, int coinsNeeded) {
    PopupController::display(term("warning"), term(messageTerm));
    PopupController::addButton(
        term("no"), [] {}, PopupButtonColor::GRAY);
    PopupController::addButton(
        term("yes"), [coinsNeeded] { openCoinStore(coinsNeeded); }, PopupButtonColor::YELLOW);
}

void GarageController::openCoinStore(int coinsNeeded) {
    StoreController* store = StoreController::instance();
    if (!store) return;
    store->display(StoreTypes::Coin);
    // A shortage of 20000 or more makes this extra call; 19999 does not.
    if (coinsNeeded > 19999) store->tabCoinsClicked(true);
}
