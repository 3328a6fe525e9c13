// The times of day of the current map with their purchase, and the launch of a run from the map.
#include <algorithm>
#include <cctype>

#include <spdlog/fmt/fmt.h>

#include "career/map/map_controller.h"
#include "career/store_controller.h"
#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/menu_sound_controller.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/store/key_value_store.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/launch/customize_ui_controller.h"
#include "menus/widgets/interface_sound.h"
#include "runs/run_scenes.h"

namespace {

// Seconds a race launch waits behind the loading cover before its scene loads; gotoGame does not
// use it and loads at once.
constexpr float kLaunchDelay = 2.0f;

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// Whole numbers with thousands separators ("N0").
std::string thousands(int n) {
    std::string digits = std::to_string(std::abs(n));
    // Works from the right, so an inserted comma never shifts the positions still to come: 1234567
    // has seven digits, i is 4 and then 1, giving 1,234,567. With three digits or fewer i starts
    // at zero or below and nothing is inserted.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

// The level is a local copy, so folding City2 into City changes only the scene name; the career
// state keeps City2.
std::string MapController::raceSceneName(LevelType level, WeatherType weather) {
    switch (level) {
        case LevelType::Winter2: level = LevelType::Winter; break;
        case LevelType::City2: level = LevelType::City; break;
        case LevelType::Desert2: level = LevelType::Desert; break;
        default: break;
    }
    return runSceneName(level, weather);
}

// Redraws the choices from the stored unlocks, selection and scores. Entry k of the screen is
// paired with entry k of the level by position, so both lists must keep the same order; surplus
// entries on either side are left as they are.
void MapController::updateWeathers() {
    const LevelData* level = levelFromType(currentMap);
    DataController* data = DataController::instance();
    if (!level || !data) return;
    // The lookup gives a const pointer, so its offset from the start of levels is used to reach
    // the same entry for writing. This holds only while the pointer refers to an element of levels
    // itself.
    auto& editable = levels[static_cast<std::size_t>(level - levels.data())];
    const WeatherType selected = data->getSelectedWeatherForLevel(currentMap);
    for (std::size_t k = 0; k < weathers.size() && k < editable.weathers.size(); ++k) {
        LevelWeatherData& w = editable.weathers[k];
        WeatherUI& ui = weathers[k];
        w.isUnlocked = data->isWeatherUnlockedForLevel(currentMap, w.type);
        if (ui.image) {
            ui.image->sprite = w.sprite;
            // Our drawn panels: the time of day's sky, in grey while locked.
            static constexpr glm::vec4 skies[] = {
                {0.55f, 0.75f, 0.95f, 1}, {0.95f, 0.55f, 0.3f, 1}, {0.12f, 0.15f, 0.35f, 1}};
            // The enum value is the index, so the colours must follow the order of WeatherType,
            // and a fourth value would need a fourth colour.
            ui.image->color = skies[static_cast<std::size_t>(w.type)];
            ui.image->material = w.isUnlocked ? "" : desaturatedLevelMaterial;
        }
        show(ui.lockGO, !w.isUnlocked);
        if (ui.icon) ui.icon->sprite = w.isUnlocked ? "weather_score" : "weather_coin";
        // One label serves two purposes: the best score for the selected lane type once unlocked,
        // the price while locked.
        if (ui.score)
            ui.score->text =
                thousands(w.isUnlocked ? data->getHighScore(currentMap, w.type, data->selectedLaneType()) : w.price);
        auto* toggle = ui.containerGO ? ui.containerGO->getComponent<engine::ui::Toggle>() : nullptr;
        const bool on = w.type == selected;
        show(ui.selection, on);
        if (toggle && toggle->isOn() != on) {
            // Through the toggle, so the chosen one's action runs as a press would: a click, and
            // its weather made the current one. The loop sets every choice itself, so the group
            // stays out of it meanwhile.
            auto* group = toggle->group();
            toggle->setGroup(nullptr);
            toggle->setIsOn(on);
            toggle->setGroup(group);
        }
        if (on) {
            show(weatherNextButton, w.isUnlocked);
            show(weatherBuyButton, !w.isUnlocked);
        }
    }
}

// A locked time of day becomes the current one, which is how buttonBuyWeather knows what to sell,
// but it is not stored as the level's selection. The next updateWeathers therefore goes back to
// the stored choice. An unknown object name gets only the click sound.
void MapController::buttonWeatherClicked(engine::ui::Toggle& toggle) {
    playInterfaceSound(AudioType::UI_CLICK);
    const auto weather = weatherTypeFromName(toggle.object().name);
    if (!weather) return;
    ApplicationController::currentWeatherType = *weather;
    for (WeatherUI& ui : weathers) show(ui.selection, ui.type == *weather);
    DataController* data = DataController::instance();
    const bool unlocked = data && data->isWeatherUnlockedForLevel(currentMap, *weather);
    if (unlocked) data->setSelectedWeatherForLevel(currentMap, *weather);
    show(weatherNextButton, unlocked);
    show(weatherBuyButton, !unlocked);
}

// Sells the time of day last made current. A balance equal to the price is enough: 500 coins buy
// an item priced 500, while 499 lead to the popup offering the coin store, and nothing is charged.
void MapController::buttonBuyWeather() {
    const LevelWeatherData* weather = weatherForLevel(ApplicationController::currentWeatherType);
    DataController* data = DataController::instance();
    if (!weather || !data) return;
    if (data->coins() < weather->price) {
        PopupController::display(term("warning"), term("notenoughcoinsforitem"));
        PopupController::addButton(term("no"), nullptr, PopupButtonColor::GRAY);
        PopupController::addButton(
            term("yes"),
            [] {
                if (StoreController* store = StoreController::instance()) store->display(StoreTypes::Coin);
            },
            PopupButtonColor::YELLOW);
        return;
    }
    const WeatherType type = weather->type;
    const int price = weather->price;
    // The coins and the unlock are written together, or neither is.
    engine::KeyValueStore::current().transaction([&] {
        data->AddCoins(-price, "LEVELPURCHASE");
        data->unlockWeatherForLevel(currentMap, type);
    });
    // Must come before updateWeathers, which reads the stored selection and would otherwise switch
    // the toggles back to the previous choice.
    data->setSelectedWeatherForLevel(currentMap, type);
    updateWeathers();
    playInterfaceSound(AudioType::UI_PURCHASE);
}

void MapController::hideMenu(bool isRace) {
    hide();
    if (SharedMenusController* shared = SharedMenusController::instance()) shared->hide();
    LoadingController::display(isRace, false);
    MenuSoundController::stopMenuMusic();
}

void MapController::gotoRace() { launchRace(RacingType::NormalRacing); }

void MapController::gotoDailyRace() { launchRace(RacingType::DailyRacing); }

// Both race buttons end here. The run's settings are all written before the menu is hidden and the
// delayed load begins, and the racing type is set before the current race is read.
void MapController::launchRace(RacingType type) {
    RacingController* racing = RacingController::instance();
    if (racing) racing->currentRacingType = type;
    DataController* data = DataController::instance();
    if (data) data->setSelectedGameType(GameType::Racing);
    ApplicationController::setCurrentGameType(GameType::Racing);
    ApplicationController::setCurrentLevelType(currentMap);
    const RaceData* race = racing ? racing->currentRace() : nullptr;
    // The race dictates its own weather, overriding whatever was chosen on the map; the stored
    // selection for the level is not touched.
    ApplicationController::currentWeatherType = race ? race->weatherType : WeatherType::Day;
    ApplicationController::currentLaneType = LaneType::Oneway;
    hideMenu(true);
    loadSceneDelayed(raceSceneName(currentMap, ApplicationController::currentWeatherType));
}

void MapController::gotoGame() {
    DataController* data = DataController::instance();
    const GameType type = ApplicationController::currentGameType();
    if (data) data->setSelectedGameType(type);
    // Leaves before hideMenu, so the map stays up and no loading cover appears when the setup
    // screen opens.
    if (type == GameType::Customizable) {
        tryCustomizableMode();
        return;
    }
    if (data) {
        if (type == GameType::Missions) data->setShouldDisplayTrainerForFreeMode(false);
        if (type == GameType::Police) data->setShouldDisplayTrainerForPoliceMode(false);
        if (type == GameType::Multiplayer) data->setShouldDisplayTrainerForOnlineMode(false);
    }
    hideMenu(false);
    ApplicationController::currentLaneType = LaneType::Oneway;
    // Uses the level type as it stands, without the folding that raceSceneName does for races.
    const std::string scene =
        runSceneName(ApplicationController::currentLevelType(), ApplicationController::currentWeatherType);
    // The cover is already up here, so a failed start has to take it down and show the map again.
    if (!engine::Scenes::has(scene)) {
        xDebug::LogError("MapController: no scene \"" + scene + "\"; the run does not start");
        LoadingController::hide();
        display(false);
        return;
    }
    world().loadScene(scene);
}

void MapController::tryCustomizableMode() {
    if (CustomizeUIController* setup = CustomizeUIController::instance()) setup->display();
}

void MapController::goToVIPPanel() {
    if (StoreController* store = StoreController::instance()) store->display(StoreTypes::Vip);
}

void MapController::loadSceneDelayed(std::string scene) {
    // A second launch during the wait replaces the first, so only the latest scene is loaded.
    stopTask(loadTask_);
    loadTask_ = startTask(loadAfter(std::move(scene), kLaunchDelay));
}

// The scene name is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the wait.
engine::Task MapController::loadAfter(std::string scene, float seconds) {
    co_await engine::seconds(seconds);
    if (!engine::Scenes::has(scene)) {
        // A missing scene would leave the loading cover up for good.
        xDebug::LogError("MapController: no scene \"" + scene + "\"; the race does not start");
        LoadingController::hide();
        display(true);
        co_return;
    }
    world().loadScene(scene);
}
