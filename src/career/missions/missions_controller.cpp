/*
 * Runs the missions screen: a tall scrolling map with one toggle per mission, and a panel on the
 * chosen mission. Turning a toggle on leads to buttonRaceClicked, which fills the panel and sets a
 * scroll target in mapScrollPos. update then glides the view to that target, while opening the
 * screen jumps there directly; -1 means no target. Starting a mission stores the run's settings,
 * waits, and then loads the scene that fits them.
 */
#include "career/missions/missions_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <spdlog/spdlog.h>

#include "career/map/race_point.h"
#include "career/missions/mission_map_points.h"
#include "career/missions_manager.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/game_colors.h"
#include "core/loading_controller.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/l10n/localization.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menus/hub/menu_controller.h"
#include "menus/launch/run_launch.h"
#include "menus/widgets/interface_sound.h"
#include "online/multiplayer_connection.h"
#include "runs/run_scenes.h"

namespace {
constexpr float kLaunchDelay = 2.0f;
constexpr float kHintDelay = 0.3f;

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// The whole name must be a number: "12" gives 12, while "12a" or an empty name gives nothing, so
// other children of the holder are not taken for missions.
std::optional<int> idOf(const engine::Object& point) {
    int id = 0;
    const std::string& name = point.name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return id;
}
int currentMissionId() {
    const DataController* data = DataController::instance();
    // Without a DataController the ladder stands at its first mission.
    return data ? data->currentMissionId() : 1;
}
MissionsManager* missionsManager() { return MissionsManager::instance(); }
}  // namespace

// The handlers keep a reference to the screen, so it has to live as long as its widgets. The
// layout must contain missionInfo, as the labels and buttons are looked up inside it.
MissionsController& MissionsController::create(engine::World& world) {
    MissionsController& screen = build(world, "MissionsScreen", "missions", menu_screen::FullScreen,
                                       &MissionsController::OnButtonBackClicked, "ui/missions.json");
    engine::Object& c = *screen.container;
    screen.mapScroll = engine::ui::get<engine::ui::ScrollView>(c, "mapScroll");
    if (screen.mapScroll) screen.mapScroll->dragStarted.add([&screen] { screen.scrollBeginDrag(); });
    screen.mapImage = engine::ui::get<engine::ui::RectTransform>(c, "mapScroll/mapImage");
    screen.mapRing = engine::ui::get<engine::ui::RectTransform>(c, "mapScroll/mapImage/ring");
    screen.racePoints = engine::ui::find(c, "mapScroll/mapImage/racePoints");
    screen.missionInfoContainer = engine::ui::find(c, "missionInfo");
    engine::Object& info = *screen.missionInfoContainer;
    screen.infoMissionTitle = engine::ui::get<engine::ui::Text>(info, "title");
    screen.infoMissionDescription = engine::ui::get<engine::ui::Text>(info, "description");
    screen.infoMissionMap = engine::ui::get<engine::ui::Text>(info, "map");
    screen.infoMissionPrize = engine::ui::get<engine::ui::Text>(info, "prize");
    screen.buttonRace = engine::ui::find(info, "race");
    screen.buttonLock = engine::ui::find(info, "lock");
    screen.buttonDone = engine::ui::find(info, "done");
    menu_screen::onClick(info, "race", [&screen] { screen.OnButtonStartMission(); });
    menu_screen::onClick(info, "current", [&screen] {
        playInterfaceSound(AudioType::UI_CLICK);
        screen.buttonGotoCurrentMission();
    });

    // One point per mission, mission 1 at the foot of the map; our panels count y down from the top.
    const MissionMapPoints map = MissionMapPoints::load(MissionsManager::missionCount);
    screen.mapBackgroundHeigth = map.mapBackgroundHeigth;
    const auto place = [&map](std::size_t i) {
        // With a map 3000 high, a point 100 above the foot lands at 2900 from the top.
        return glm::vec2(map.points[i].x, static_cast<float>(map.mapBackgroundHeigth) - map.points[i].y);
    };
    if (screen.racePoints)
        for (std::size_t i = 0; i < map.points.size(); ++i) {
            std::optional<glm::vec2> next;
            if (i + 1 < map.points.size()) next = place(i + 1);
            // The name is the mission id, from 1, and racePoint and idOf rely on it.
            const std::string id = std::to_string(i + 1);
            engine::Object* point = buildRacePoint(*screen.racePoints, id, id, place(i), next);
            auto* toggle = point->getComponent<engine::ui::Toggle>();
            // The event also comes when a toggle goes off; buttonRaceClicked ignores that case.
            toggle->onValueChanged.add([&screen, toggle](bool) { screen.buttonRaceClicked(*toggle); });
        }
    return screen;
}

// The order matters: refreshMapRaces sets the picture's height, and the scroll position is worked
// out from it.
void MissionsController::display() {
    setShown(true);
    refreshMapRaces();
    scrollToRaceList();
}

void MissionsController::hide() { setShown(false); }

void MissionsController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}

engine::Object* MissionsController::racePoint(int missionId) const {
    return racePoints ? racePoints->findChild(std::to_string(missionId)) : nullptr;
}

// Colours the points from the saved progress: with mission 5 current, 1 to 4 are done, 5 is
// current and 6 on are locked. Children that are not a known mission's toggle are left alone.
void MissionsController::refreshMapRaces() {
    if (mapRing) {
        mapRing->object().setActive(true);
        mapRing->anchoredPosition = {0, 1000};
    }
    if (mapImage) mapImage->sizeDelta.y = static_cast<float>(mapBackgroundHeigth);
    const int current = currentMissionId();
    const MissionsManager* missions = missionsManager();
    if (racePoints && missions)
        for (const auto& child : racePoints->children()) {
            const std::optional<int> id = idOf(*child);
            if (!id || !missions->GetMissionById(*id) || !child->getComponent<engine::ui::Toggle>()) continue;
            if (*id > current) {
                paintRacePoint(*child, GameColors::racePointLocked, GameColors::racePointLine);
            } else if (*id == current) {
                paintRacePoint(*child, GameColors::racePointCurrent, GameColors::racePointLine);
                if (mapRing)
                    if (const auto* rect = child->getComponent<engine::ui::RectTransform>())
                        mapRing->anchoredPosition = rect->anchoredPosition;
            } else {
                paintRacePoint(*child, GameColors::racePointDone, GameColors::racePointDone);
            }
        }
    // After the last mission no point is current.
    if (!missions || !missions->GetCurrentMission()) setActive(mapRing ? &mapRing->object() : nullptr, false);
}

// Serves both real clicks and choices made in code. The scroll target is set last, and the view
// follows over the next frames.
void MissionsController::buttonRaceClicked(engine::ui::Toggle& raceObj) {
    if (!raceObj.isOn()) return;
    playInterfaceSound(AudioType::UI_CLICK);
    if (MultiplayerConnection::isSearching && MultiplayerConnection::Instance)
        MultiplayerConnection::Instance->CancelFindRandomOpponent();
    if (const std::optional<int> id = idOf(raceObj.object())) setCurrentRaceInfo(*id);
    scrollToRacePoint(raceObj.object());
}

// Chooses the current mission's point as if it had been clicked, and raises the first mission hint
// if it is still due.
void MissionsController::buttonGotoCurrentMission() {
    DataController* data = DataController::instance();
    if (data) data->setShouldDisplayFirstRaceFromMap(false);
    const int count = missionsManager() ? missionsManager()->GetNumMissions() : MissionsManager::missionCount;
    // Ids past the ladder fall back to the last point. Id 0 has no point, so the method then ends
    // without choosing anything.
    engine::Object* point = racePoint(std::clamp(currentMissionId(), 0, count));
    auto* toggle = point ? point->getComponent<engine::ui::Toggle>() : nullptr;
    if (!toggle) return;
    // Setting a toggle that is on already would change nothing, so the handler is called directly
    // to refresh the panel and the scroll target.
    if (toggle->isOn())
        buttonRaceClicked(*toggle);
    else
        toggle->setIsOn(true);
    if (data && data->shouldDisplayTrainerForMap()) {
        // Turned on again after being cleared above, but only when the map hint is due.
        data->setShouldDisplayFirstRaceFromMap(true);
        // The point is looked up anew when the delay ends, since the current mission may have
        // changed by then.
        invoke("firstMissionHint", kHintDelay, [this] {
            // The point's plate: our points draw their line on first, under it.
            engine::Object* p = racePoint(std::clamp(currentMissionId(), 0, MissionsManager::missionCount));
            engine::Object* plate = p ? p->findChild("bg") : nullptr;
            engine::ui::Image* image = plate ? plate->getComponent<engine::ui::Image>() : nullptr;
            TrainerController::display(TrainingTypes::ShowFirstRaceFromRaceSelect, image, 60, true, 0);
        });
    }
}

// An unknown id still gets its title, but the description, map and prize keep their earlier text.
void MissionsController::setCurrentRaceInfo(int missionId) {
    setActive(missionInfoContainer, true);
    const MissionsManager* missions = missionsManager();
    const MissionsManager::Mission* mission = missions ? missions->GetMissionById(missionId) : nullptr;
    if (infoMissionTitle) infoMissionTitle->text = term("mission") + " " + std::to_string(missionId);
    if (mission) {
        if (infoMissionDescription) infoMissionDescription->text = mission->title;
        if (infoMissionMap) infoMissionMap->text = term(lowerName(mission->mapType));
        if (infoMissionPrize) infoMissionPrize->text = std::to_string(mission->prizeValue);
    }
    const int current = currentMissionId();
    // All three go off first, so nothing is left over from the mission shown before. With mission
    // 5 current, 7 shows the lock, 5 the race button, and 3 both race and done.
    for (engine::Object* b : {buttonRace, buttonLock, buttonDone}) setActive(b, false);
    setActive(missionId > current ? buttonLock : buttonRace, true);
    if (missionId < current) setActive(buttonDone, true);
    // With every mission done there is nothing to start.
    if (!missions || !missions->GetCurrentMission()) setActive(buttonRace, false);
}

void MissionsController::scrollToRacePoint(const engine::Object& racePoint) {
    const auto* rect = racePoint.getComponent<engine::ui::RectTransform>();
    const float h = mapImage ? mapImage->sizeDelta.y : static_cast<float>(mapBackgroundHeigth);
    const float y = rect ? h - rect->anchoredPosition.y : 0.0f;  // up from the foot of the map
    // The view's height in layout units: 720 on a 16:9 screen.
    const float visible =
        mapScroll ? engine::ui::screenRect(mapScroll->object()).h / engine::ui::canvasScale(mapScroll->object())
                  : 720.0f;
    // This equals (y - visible / 2) / (h - visible), the offset from the foot that centres the
    // point. With h 3000, visible 720 and y 930 it gives 0.25. A map no taller than the view gives
    // 0 instead of a division by zero.
    mapScrollPos =
        y < visible * 0.5f || h <= visible ? 0.0f : std::clamp(h / (h - visible) * (y / h - 0.5f) + 0.5f, 0.0f, 1.0f);
}

void MissionsController::scrollToRaceList() {
    buttonGotoCurrentMission();
    // Our scroll offset counts from the top of the map.
    if (mapScroll && mapScrollPos > -1) mapScroll->setNormalizedPosition({0, 1.0f - mapScrollPos});
    // Cleared after the jump so that update does not glide as well.
    mapScrollPos = -1;
}

void MissionsController::update() {
    if (mapScrollPos <= -1 || !mapScroll) return;
    glm::vec2 p = mapScroll->normalizedPosition();
    const float target = 1.0f - mapScrollPos;
    // Each frame covers five times the frame time as a share of the remaining way: about a twelfth
    // at 60 frames a second. A frame of 0.2 seconds or longer goes straight to the target, and the
    // clamp prevents overshooting.
    p.y += (target - p.y) * std::clamp(world().time().deltaTime * 5.0f, 0.0f, 1.0f);
    mapScroll->setNormalizedPosition(p);
    // The steps shrink as the target nears, so a small distance has to count as arrived.
    if (std::abs(p.y - target) < 0.001f) mapScrollPos = -1;
}

// Starts the ladder's current mission, whichever point is chosen on the map.
void MissionsController::OnButtonStartMission() {
    MissionsManager* missions = missionsManager();
    const MissionsManager::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    if (!mission) {
        // Every mission is done: nothing to start.
        spdlog::info("missions: no current mission to start");
        return;
    }
    playInterfaceSound(AudioType::UI_CLICK);
    hideMenusForRun();
    const auto weather = static_cast<WeatherType>(engine::Random::range(0, 3));
    // A rule about time in the wrong lane needs oncoming traffic lanes, so such a mission gets a
    // two-way road.
    const LaneType lane =
        mission->GetRules().IsRuleExist(MissionsManager::RuleType::WrongLaneTime) ? LaneType::Twoway : LaneType::Oneway;
    chooseRun(GameType::Missions, mission->mapType, weather, lane);
    if (DataController* data = DataController::instance()) data->setSelectedLaneType(lane);
    spdlog::info("starting mission {} in {}", mission->id, runSceneName(mission->mapType, weather));
    // loadSceneDelayed reads the level and weather back from ApplicationController, so the run
    // must be chosen before the delay ends.
    invoke("loadSceneDelayed", kLaunchDelay, [this] { loadSceneDelayed(); });
}

void MissionsController::loadSceneDelayed() {
    const std::string scene =
        runSceneName(ApplicationController::currentLevelType(), ApplicationController::currentWeatherType);
    if (!engine::Scenes::has(scene)) {
        // A missing scene would leave the loading cover up for good.
        spdlog::error("missions: no scene \"{}\"; the mission does not start", scene);
        LoadingController::hide();
        // The menus were hidden for the run, so the missions screen is made the active one before
        // the active screen is shown again.
        MenuController::menuState = MenuState::MISSIONS_MENU;
        MenuController::displayActiveScreen();
        return;
    }
    world().loadScene(scene);
}
