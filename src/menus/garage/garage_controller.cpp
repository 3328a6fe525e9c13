// The showroom: opening and closing, the bike on the turntable, the carousel, cancel, and the
// snapshot of the selected bike for online races.
#include "menus/garage/garage_controller.h"

#include <algorithm>

#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/bike_catalogue.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "core/x_debug.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/scene/shader_globals.h"
#include "engine/ui/graphics.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"
#include "online/multi_player_car_data.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "services/facades/do_rovuroriz.h"

namespace {

// Accepts null, so an optional scene reference needs no check at the call.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

// The application object's catalogue, or the loaded one before it exists.
const std::vector<CarData>& catalogue() {
    const ApplicationController* app = ApplicationController::instance();
    return app ? app->cars : BikeCatalogue::current().cars;
}

// The menu's backdrop stands in for its road scene and would cover the showroom's set.
void showMenuBackdrop(bool on) {
    if (MenuController* menu = MenuController::instance()) show(menu->object().find("background"), on);
}

// Replaces the first occurrence only and returns the text unchanged when there is none: "%1 h"
// with "12" gives "12 h".
std::string replaced(std::string text, std::string_view what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void GarageController::awake() { MenuScreen::awake(); }

void GarageController::onDestroy() {
    MenuScreen::onDestroy();
    // The flag is static and outlives this object, so a drag cut short by destruction would
    // otherwise still count as running for the next garage.
    isScrollerDragging = false;
}

void GarageController::onEnable() {
    // The handler captures this, so the subscription is held only while the garage is enabled and
    // dropped in onDisable().
    carChangedSubscription_ =
        DataController::carChanged.subscribe([this](const std::string& model) { currentCarChanged(model); });
}

void GarageController::onDisable() { carChangedSubscription_ = {}; }

void GarageController::start() {
    const DataController* data = DataController::instance();
    const CarData* car = ApplicationController::getCarWithModel(data ? data->lastSelectedCarModel() : "");
    // An unknown or empty model falls back to the first bike in the catalogue.
    currentCarIndex = car ? car->index : 0;
    lastSelectedUsableCarIndex = currentCarIndex;
    displaySelectedCar();
}

const CarData* GarageController::currentCarData() const {
    const std::vector<CarData>& cars = catalogue();
    // Checked against the catalogue on each call, so an empty list or a stale index gives nullptr,
    // which callers must handle.
    if (currentCarIndex < 0 || static_cast<std::size_t>(currentCarIndex) >= cars.size()) return nullptr;
    return &cars[static_cast<std::size_t>(currentCarIndex)];
}

bool GarageController::carOwned() const {
    const CarData* car = currentCarData();
    return car && car->isPurchased();
}

// Rebuilds everything that depends on currentCarIndex, so callers set the index first. The old
// bike goes, the new one is placed, its options are copied and applied, and last the purchase bar
// follows ownership.
void GarageController::displaySelectedCar() {
    const CarData* car = currentCarData();
    if (!car) {
        xDebug::LogError("garage: the bike catalogue is empty");
        return;
    }
    // The pending item belonged to the bike going away.
    currentGarageItem = nullptr;
    if (currentCarGO) {
        // Deactivated before it is destroyed, so the old bike can't show together with the new one
        // if its removal comes later.
        currentCarGO->setActive(false);
        currentCarGO->destroy();
    }
    currentCarGO = nullptr;
    currentCar = nullptr;

    // The turntable's bike stands still: it is a template, not a ride.
    currentCarGO = engine::Resources::instantiate("Cars/" + car->model, carContainer);
    // Stays null when the prefab is missing or has no CarController, so later uses of the shown
    // bike must check it.
    currentCar = currentCarGO ? currentCarGO->getComponent<CarController>() : nullptr;
    if (currentCar) {
        currentCar->setEnabled(false);
        currentCar->SetLights(false);
        currentCar->SetMirrors(false);
        currentCarGO->transform.localPosition = glm::vec3(0.0f);
        currentCarGO->transform.localEulerAngles = glm::vec3(0.0f);
    }

    // The options of this bike; the lists are rebuilt from these when a tab opens.
    colors = car->availableColors;
    // These are copies of the catalogue's lists. Refilling them invalidates pointers into the old
    // contents, which is one more reason currentGarageItem is cleared above.
    decals = car->availableDecals;
    tires = car->availableTires;
    // The option's index is used directly as a position in the copied list, so the catalogue's
    // numbering must match the list order.
    if (const CarColor* c = car->lastSelectedColor())
        lastSelectedUsableColor = colors[static_cast<std::size_t>(c->index)];
    if (const CarDecal* d = car->lastSelectedDecal())
        lastSelectedUsableDecal = decals[static_cast<std::size_t>(d->index)];
    if (const CarTire* t = car->lastSelectedTire()) lastSelectedUsableTires = tires[static_cast<std::size_t>(t->index)];

    // The panels and the chosen options follow the new bike.
    if (currentCar) currentCar->turnStopsOn();
    updateCarStats();
    clearItemLists();
    updateCarUpgrades();
    // A bike without options of a kind skips that setter, so nothing is applied from an empty
    // list.
    if (!decals.empty()) setCarDecal(lastSelectedUsableDecal);
    if (!tires.empty()) setCarTire(lastSelectedUsableTires);
    if (!colors.empty()) setCarColor(lastSelectedUsableColor);

    // What the bike's ownership shows: its extra life, sharing, price and buy bar.
    if (extraLifeSprite) extraLifeSprite->color = {1, 1, 1, car->hasExtraLife ? 1.0f : 0.2f};
    const bool owned = car->isPurchased();
    show(shareIcon, owned);
    DataController* data = DataController::instance();
    // Zero without player data, which keeps the free ride panel hidden.
    const int hours = data ? data->hoursLeftForFreeCar(car->model) : 0;
    show(testDriveGO, hours > 0);
    if (hours > 0 && testDriveText)
        testDriveText->text =
            replaced(engine::Localization::instance().get("freecardescription"), "%1", std::to_string(hours));

    // Only an owned bike becomes the player's bike.
    if (owned) {
        // This is the bike buttonCancelClicked() returns to. Browsing past bikes that aren't owned
        // leaves it, and the stored model, alone.
        lastSelectedUsableCarIndex = currentCarIndex;
        if (data) data->setLastSelectedCarModel(car->model);
        disablePurchaseBar();
    } else {
        deactivateAllTabs();
        activatePurchaseBar(nullptr);
    }

    // The garage lights the bike's lamps whatever the time of day of the last ride.
    auto& globals = engine::ShaderGlobals::current();
    globals.floats["_Lights"] = 1;
    globals.floats["_TrafficLights"] = 1;
}

void GarageController::buttonNextCarClicked() { stepCarousel(1); }

void GarageController::buttonPreviousCarClicked() { stepCarousel(-1); }

void GarageController::stepCarousel(int step) {
    const DataController* data = DataController::instance();
    // Browsing is refused until a bike has been stored as selected.
    if (!data || data->lastSelectedCarModel().empty()) {
        xDebug::LogDebug("you should buy this moto");
        return;
    }
    const int n = static_cast<int>(catalogue().size());
    if (n == 0) return;
    playInterfaceSound(AudioType::UI_CLICK);
    // Adding n keeps the left side from going negative. With 5 bikes, stepping back from 0 gives
    // (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 % 5 = 0.
    currentCarIndex = (currentCarIndex + step + n) % n;
    displaySelectedCar();
}

void GarageController::displayCarModel(const std::string& model) {
    const std::vector<CarData>& cars = catalogue();
    // A model that isn't in the catalogue shows the first bike; if several entries share the
    // model, the last one wins.
    currentCarIndex = 0;
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i].model == model) currentCarIndex = static_cast<int>(i);
    displaySelectedCar();
}

// The reported model is ignored: the snapshot is taken from the bike on show, so currentCarIndex
// must already point at the right one.
void GarageController::currentCarChanged(const std::string&) {
    const CarData* car = currentCarData();
    if (!car) return;
    ApplicationController::playerCar = car->model;
    const CarColor* color = car->lastSelectedColor();
    const CarDecal* decal = car->lastSelectedDecal();
    const CarTire* tire = car->lastSelectedTire();
    // Upgraded figures are used, so the snapshot must be taken again after a change. An option
    // with nothing selected is sent as index 0.
    MultiplayerConnection::CarData =
        MultiPlayerCarData(car->model, car->currentPR(), color ? color->index : 0, decal ? decal->index : 0,
                           tire ? tire->index : 0, car->upgradedMaxSpeed(), car->upgradedBraking(),
                           car->upgradedHandling(), car->upgradedAcceleration(), car->upgradedNitro());
}

void GarageController::buttonCancelClicked() {
    // Going back to the last usable bike needs a full redisplay, since the model, options and
    // stats all belong to the bike being left.
    if (!carOwned()) {
        currentCarIndex = lastSelectedUsableCarIndex;
        displaySelectedCar();
    }
    // An owned bike's pending item is put back by the purchase bar.
    disablePurchaseBar();
}

void GarageController::display() {
    // Unscaled time, so slowing or pausing the game doesn't distort the length of the visit that
    // hide() computes.
    garageEnterTime = world().time().unscaledTime;
    MenuController::menuState = MenuState::CARSELECT;
    show(containerGO, true);
    show(showroomCamera, true);
    showMenuBackdrop(false);
    show(nextCarGO, true);
    show(previousCarGO, true);
    show(shareIconGO, false);
    engine::ShaderGlobals::current().textures["_ReflectionTex"] = showroomReflection;
    // hide() closed the purchase bar, so it has to be opened again when the bike still on the
    // turntable isn't owned.
    if (!carOwned()) activatePurchaseBar(nullptr);
    showTrainerOnDisplay();
}

void GarageController::buttonBackClicked() {
    // Leaving goes through the menu rather than calling hide() here; without a menu the button
    // does nothing.
    if (MenuController* menu = MenuController::instance()) menu->buttonGarageBackClicked();
}

void GarageController::hide() {
    const double seconds = world().time().unscaledTime - garageEnterTime;
    // Short visits aren't logged: entering at 100 and leaving at 104 gives 4 seconds and no event,
    // and exactly 5 isn't enough either.
    if (seconds > 5) DORovuroriz::LogEvent("showroom_duration", {{"showroom_duration", static_cast<float>(seconds)}});
    show(containerGO, false);
    show(showroomCamera, false);
    // Undoes what display() switched off, so the menu gets its backdrop back once the showroom's
    // camera is off.
    showMenuBackdrop(true);
    deactivateAllTabs();
    disablePurchaseBar();
    show(nextCarGO, false);
    show(previousCarGO, false);
}
