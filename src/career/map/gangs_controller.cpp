/*
 * Builds a screen of map cards, refreshes them from the player's progress each time it is shown,
 * and leads from a card to the career map or straight into a police run. A card holds no level of
 * its own: its object name is parsed back into a level type, so names in the layout must match the
 * enum. Picking a map stores it and sets isGangSelected, which the career map reads and clears. A
 * police run stores its choice at once and loads its scene from a delayed task.
 */
#include "career/map/gangs_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "career/map/map_controller.h"
#include "career/map/map_unlock_level.h"
#include "career/rewards/daily_races_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/menu_sound_controller.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/l10n/localization.h"
#include "engine/ui/lookup.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/launch/run_launch.h"
#include "menus/widgets/interface_sound.h"
#include "menus/widgets/ui_desaturate.h"
#include "runs/run_scenes.h"

namespace {

// Objects that the layout lacks are skipped.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Wires the cards in map order. A map without a card or button is left out, so mapButtons can be
// shorter than mapOrder and its positions are not map numbers.
GangsController& GangsController::create(engine::World& world) {
    GangsController& gangs = build(world, "GangsScreen", "gangs", menu_screen::FullScreen,
                                   &GangsController::OnButtonBackClicked, "ui/gangs.json");
    for (LevelType type : MapController::mapOrder) {
        engine::Object* o = engine::ui::find(*gangs.container, "maps/" + enumName(type));
        auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
        if (!button) continue;
        gangs.mapButtons.push_back(button);
        // The handlers keep a reference to the screen and a plain pointer to the card's button, so
        // both must outlive them. The police button passes the card's button too, because the
        // level is read from the card's name.
        button->onClick.add([&gangs, button] { gangs.OnButtonMapClicked(*button); });
        if (auto* police = engine::ui::get<engine::ui::Button>(*o, "policeRun"))
            police->onClick.add([&gangs, button] { gangs.OnButtonStartRace(*button); });
    }
    return gangs;
}

// The list is positional: Desert, Winter, City, Winter2, City2, Desert2.
int GangsController::unlockLevelOf(LevelType level) const {
    return mapUnlockLevel(level, {desertUnlockLevel, winterUnlockLevel, cityUnlockLevel, winter2UnlockLevel,
                                  city2UnlockLevel, desert2UnlockLevel});
}

// Each race counts twice, once for being passed and once for its bonus. With 10 races, lastRaceId
// 6 and 3 bonuses the result is (3 + 6) / 20, shown as "%45". Until lastRaceId is above 0 the text
// is "%0", whatever the bonuses.
std::string GangsController::completionText(const Maps* map, LevelType level) {
    if (!map || map->lastRaceId <= 0 || map->races.empty()) return "%0";
    const DataController* data = DataController::instance();
    int bonuses = 0;
    for (int id = 0; id < static_cast<int>(map->races.size()); ++id)
        if (data && data->getRaceBonusState(level, id)) ++bonuses;
    const float p = static_cast<float>(bonuses + map->lastRaceId) / static_cast<float>(2 * map->races.size()) * 100.0f;
    return "%" + fmt::format("{:.0f}", p);
}

void GangsController::display() {
    MenuController::menuState = MenuState::GANGS_MENU;
    setShown(true);
    RacingController* racing = RacingController::instance();
    DataController* data = DataController::instance();
    for (engine::ui::Button* button : mapButtons) {
        engine::Object& o = button->object();
        const auto level = parseEnum<LevelType>(o.name);
        if (!level) continue;
        const Maps* map = racing ? racing->getMapFromLevelType(*level) : nullptr;
        // The leader is the first racer of the map's last race, and only if that is a boss race;
        // otherwise the card's picture is left as it was.
        if (map && !map->races.empty() && map->races.back().raceMode == RaceMode::Boss && racing) {
            const RaceData& boss = map->races.back();
            if (const RacerData* leader =
                    boss.racers.empty() ? nullptr : racing->getRacerDataFromName(boss.racers.front()))
                if (auto* image = engine::ui::get<engine::ui::Image>(o, "leader")) {
                    image->sprite = leader->avatar.avatar;
                    // This leader stays a black shape until the last race is reached: with 10
                    // races, while lastRaceId is below 9.
                    const bool black = leader->avatar.avatar == "avatar20" &&
                                       map->lastRaceId < static_cast<int>(map->races.size()) - 1;
                    // We ship no pictures: the leader's colour stands for the picture.
                    image->color = black ? glm::vec4(0, 0, 0, 1) : leader->avatar.color;
                }
        }
        if (auto* percent = engine::ui::get<engine::ui::Text>(o, "percentBack/percent"))
            percent->text = completionText(map, *level);
        // Village skips the level check, and without player data the other maps count as open too.
        // Reaching the level exactly is enough: 8.0 opens a map that needs 8. Village and City
        // leave the leader's picture out of the greying.
        if (*level == LevelType::Village)
            SetMenuButtonState(*button, true, false, 1);
        else
            SetMenuButtonState(*button, !data || data->level() >= static_cast<float>(unlockLevelOf(*level)),
                               *level != LevelType::City, unlockLevelOf(*level));
    }
    // The flag is cleared now and not when the trainer appears, so showing the screen again within
    // the 0.3 seconds does not queue a second one.
    if (data && data->shouldDisplayTutorialForGangSelect()) {
        data->setShouldDisplayTutorialForGangSelect(false);
        invoke("gangSelectTrainer", 0.3f, [this] {
            engine::ui::Graphic* target = nullptr;
            if (!mapButtons.empty()) target = mapButtons.front()->object().getComponent<engine::ui::Image>();
            TrainerController::display(TrainingTypes::ShowFirstRaceFromRaceSelect, target, 100, true, 150);
        });
    }
}

// Switches a card between open and locked by toggling pairs of children, so each call must set
// both sides. lockLevel is read only for a locked card. With saturateLeader off the leader's
// colours are touched in neither direction.
void GangsController::SetMenuButtonState(engine::ui::Button& button, bool state, bool saturateLeader, int lockLevel) {
    engine::Object& o = button.object();
    show(o.find("percentBack"), state);
    show(o.find("bottomBar/title"), state);
    show(o.find("bottomBar/lock"), !state);
    show(o.find("bottomBar/lockTitle"), !state);
    button.isInteractable = state;
    std::vector<std::string> greyed{"titleBack", "bottomBar"};
    if (saturateLeader) greyed.emplace_back("leader");
    if (state) {
        UIDesaturate::Saturate(o);
        UIDesaturate::SaturateChilds(o, greyed);
    } else {
        UIDesaturate::Desaturate(o);
        UIDesaturate::DesaturateChilds(o, greyed);
    }
    show(o.find("half_transparent"), state);
    show(o.find("half_transparent_bw"), !state);
    if (!state)
        if (auto* title = engine::ui::get<engine::ui::Text>(o, "bottomBar/lockTitle"))
            title->text = engine::Localization::instance().get("Level") + " " + std::to_string(lockLevel);
}

void GangsController::OnButtonMapClicked(engine::ui::Button& mapButton) {
    playInterfaceSound(AudioType::UI_CLICK);
    const auto level = parseEnum<LevelType>(mapButton.object().name);
    if (!level) return;
    // currentMap and the stored selection change before the screens switch, so the map screen
    // starts from the new choice.
    currentMap = *level;
    currentMapId = static_cast<int>(*level);
    ApplicationController::setCurrentLevelType(currentMap);
    if (DataController* data = DataController::instance()) data->setSelectedLevel(currentMap);
    hide();
    MenuController::menuState = MenuState::MODESELECT;
    if (MapController* map = MapController::instance()) map->setCurrentMapId(static_cast<int>(currentMap));
    // Tells MapController::display() that the map was just picked here, and that the player is not
    // coming back from a race.
    isGangSelected = true;
    MenuController::displayActiveScreen();
}

void GangsController::OnButtonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
    MenuController::menuState = MenuState::PLAYNOWSCREEN;
    MenuController::displayActiveScreen();
}

void GangsController::OnButtonStartRace(engine::ui::Button& mapButton) {
    playInterfaceSound(AudioType::UI_CLICK);
    const auto level = parseEnum<LevelType>(mapButton.object().name);
    if (!level) return;
    hideMenusForRun();
    hide();
    const auto weather = static_cast<WeatherType>(engine::Random::range(0, 3));
    chooseRun(GameType::Police, *level, weather, LaneType::Oneway);
    // Stopping the earlier task first means that a second click replaces the pending load and does
    // not add another.
    stopTask(loadTask_);
    loadTask_ = startTask(loadAfter(runSceneName(*level, weather), 2.0f));
}

// The scene name is taken by value because the coroutine goes on after its caller has returned.
// The scene is checked only after the wait; if it is unknown, the loading screen goes away and
// this screen, hidden by the click, comes back.
engine::Task GangsController::loadAfter(std::string scene, float seconds) {
    co_await engine::seconds(seconds);
    if (!engine::Scenes::has(scene)) {
        xDebug::LogError("GangsController: no scene \"" + scene + "\"; the run does not start");
        LoadingController::hide();
        display();
        co_return;
    }
    world().loadScene(scene);
}

void GangsController::hide() { setShown(false); }
