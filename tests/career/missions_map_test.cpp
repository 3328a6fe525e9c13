// The mission map on the menu scene as the game builds it: the points coloured by the stored
// progress, the ring on the current one, the chosen mission's panel, the scroll and the start.
#include <gtest/gtest.h>

#include <string>

#include "../menus/menu_scene_fixture.h"
#include "career/missions/missions_controller.h"
#include "career/missions_manager.h"
#include "career/tutorial/trainer_controller.h"
#include "core/game_colors.h"
#include "core/loading_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"

namespace {

struct MissionsMap : MenuSceneTest {
    // Looked up at each call and not kept, since a test may open the menu several times and a
    // reference to an earlier screen would be stale.
    MissionsController& screen() { return *MissionsController::instance(); }
    // The home screen's missions button, with the player at that point of the ladder.
    MissionsController& open(int currentMissionId) {
        knownPlayer();
        prefs().setFloat("playerLevel", 5.0f);  // the missions mode opens at level 3
        prefs().setInt("currentMissionId", currentMissionId);
        // With this flag on, the coach would come up over the map, as the lesson test further down
        // expects. Like the other values, it is written before the menu opens.
        prefs().setBool("trainingMap", false);
        openMenu();
        frames(3);
        engine::ui::click(world, "MainMenu/container/modes/BtnMissions");
        frames(1);
        EXPECT_TRUE(MissionsController::isOpen());
        return screen();
    }
    // Dereferenced without a check, so the id has to be one of the points, 1 to 100.
    engine::Object& point(int id) { return *screen().racePoint(id); }
    glm::vec4 plate(int id) { return engine::ui::get<engine::ui::Image>(point(id), "bg")->color; }
    glm::vec4 line(int id) { return engine::ui::get<engine::ui::Image>(point(id), "line")->color; }
    static bool shown(const engine::Object* o) { return o && o->activeSelf(); }
    void select(int id) {
        // The points are named by their mission id, which makes the path. The click goes through
        // the interface like a player's, and the frame after it lets the screen answer.
        engine::ui::click(world, "MissionsScreen/container/mapScroll/mapImage/racePoints/" + std::to_string(id));
        frames(1);
    }
};

TEST_F(MissionsMap, PointsAreDoneCurrentOrLockedAndTheRingSitsOnTheCurrentOne) {
    // At 101 the whole ladder is done: the screen still opens on point 100, but with no ring and
    // nothing to start.
    struct Case {
        int current;
        int selected;  // the point the screen opens on
        bool ring;
    } cases[] = {{1, 1, true}, {50, 50, true}, {100, 100, true}, {101, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("current mission " + std::to_string(c.current));
        MissionsController& map = open(c.current);
        // Both ends of the ladder, and the three neighbours that are done, current and locked when
        // mission 50 is current.
        for (int id : {1, 49, 50, 51, 100}) {
            SCOPED_TRACE(id);
            if (id < c.current) {
                EXPECT_EQ(plate(id), GameColors::racePointDone);
                // Point 100 ends the ladder, so its line is not compared.
                if (id < 100) {
                    EXPECT_EQ(line(id), GameColors::racePointDone);
                }
            } else if (id == c.current) {
                // Only the plate is compared for the current point; the colour of its line is left
                // open.
                EXPECT_EQ(plate(id), GameColors::racePointCurrent);
            } else {
                EXPECT_EQ(plate(id), GameColors::racePointLocked);
                if (id < 100) {
                    EXPECT_EQ(line(id), GameColors::racePointLine);
                }
            }
        }
        EXPECT_EQ(shown(&map.mapRing->object()), c.ring);
        if (c.ring) {
            // Compared exactly, so the ring has to sit at the point's own anchored position and
            // not merely close to it.
            EXPECT_EQ(map.mapRing->anchoredPosition,
                      point(c.current).getComponent<engine::ui::RectTransform>()->anchoredPosition);
        }
        EXPECT_TRUE(point(c.selected).getComponent<engine::ui::Toggle>()->isOn());
        EXPECT_EQ(map.infoMissionTitle->text, "Mission " + std::to_string(c.selected));
        EXPECT_EQ(shown(map.buttonRace), c.ring) << "after the last mission nothing is offered to start";
        // In the first three cases the selected point is the current one and the mark stays off;
        // with 101 current and 100 selected it is on.
        EXPECT_EQ(shown(map.buttonDone), c.current > c.selected);
    }
}

TEST_F(MissionsMap, AChosenPointShowsItsMissionWithTheTitleFilledIn) {
    MissionsController& map = open(5);
    // With mission 5 current, the done mission 4 shows both the race and the done button, because
    // the race button starts the current mission from there too. Missions 8 and 100 lie ahead and
    // show only the lock.
    const struct {
        int id;
        const char* description;
        const char* prize;
        bool race, lock, done;
    } cases[] = {
        {5, "Ride 4 total of seconds at reverse lane", "1500", true, false, false},
        {4, "Ride for 1 minutes", "1225", true, false, true},
        {8, "Near miss 5 cars in 1 minutes at high speed without using brake", "2000", false, true, false},
        {100, "Near miss 29 cars at high speed", "52000", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        select(c.id);
        EXPECT_EQ(map.infoMissionTitle->text, "Mission " + std::to_string(c.id));
        EXPECT_EQ(map.infoMissionDescription->text, c.description);
        EXPECT_EQ(map.infoMissionMap->text, "Village");
        EXPECT_EQ(map.infoMissionPrize->text, c.prize);
        EXPECT_EQ(shown(map.buttonRace), c.race);
        EXPECT_EQ(shown(map.buttonLock), c.lock);
        EXPECT_EQ(shown(map.buttonDone), c.done);
    }
}

TEST_F(MissionsMap, TheMapScrollsToTheChosenPointAndAPointNearTheFootToTheVeryBottom) {
    MissionsController& map = open(1);
    // This scroll runs the other way from what one may expect: 1 is the foot of the map and 0 its
    // top.
    EXPECT_FLOAT_EQ(map.mapScroll->normalizedPosition().y, 1.0f) << "mission 1 lies at the foot of the map";
    select(100);
    // mapScrollPos doubles as the state of the animation: it starts at 0 when a point is chosen
    // and reads -1 once the map has settled. The cap of 180 frames, three seconds, keeps a scroll
    // that never settles from hanging the test.
    for (int i = 0; i < 180 && map.mapScrollPos > -1; ++i) frames(1);
    EXPECT_EQ(map.mapScrollPos, -1.0f) << "the animation settles";
    EXPECT_LT(map.mapScroll->normalizedPosition().y, 0.05f) << "the last mission lies at the top";
    // The scroll value alone does not prove that the point can be seen, so its centre is also
    // looked for inside the view's rectangle on screen.
    const engine::ui::Rect view = engine::ui::screenRect(map.mapScroll->object());
    EXPECT_TRUE(view.contains(engine::ui::screenRect(point(100)).center())) << "and is on screen";
    select(1);
    // A new choice restarts the animation, which still stands at 0 after the single frame inside
    // select.
    EXPECT_EQ(map.mapScrollPos, 0.0f);
    for (int i = 0; i < 180 && map.mapScrollPos > -1; ++i) frames(1);
    EXPECT_NEAR(map.mapScroll->normalizedPosition().y, 1.0f, 0.002f);
}

TEST_F(MissionsMap, StartRidesTheCurrentMissionWhicheverPointIsChosen) {
    struct Case {
        int current;
        int selected;
        LaneType lane;
    } cases[] = {{3, 1, LaneType::Oneway}, {5, 5, LaneType::Twoway}};  // mission 5 counts reverse-lane seconds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        MissionsController& map = open(c.current);
        select(c.selected);
        engine::ui::click(world, "MissionsScreen/container/missionInfo/race");
        EXPECT_TRUE(LoadingController::isOpen());
        EXPECT_FALSE(MissionsController::isOpen());
        EXPECT_EQ(ApplicationController::currentGameType(), GameType::Missions);
        EXPECT_EQ(ApplicationController::currentLevelType(), LevelType::Village);
        // The lane is kept in two places, for the run about to load and in the player's data, and
        // both have to agree.
        EXPECT_EQ(ApplicationController::currentLaneType, c.lane);
        EXPECT_EQ(DataController::instance()->selectedLaneType(), c.lane);
        EXPECT_EQ(DataController::instance()->selectedGameType(), GameType::Missions);
        // Counts the frames until the scene changes: 120 at sixty a second are the two seconds,
        // with two frames of slack. The cap of 150 ends the wait if no run loads.
        int waited = 0;
        for (; waited < 150 && world.sceneName() == kMenuSceneName; ++waited) frames(1);
        EXPECT_NEAR(waited, 120, 2) << "the run loads two seconds later";
        // The expected name is built from the weather in force, so the test holds whichever
        // weather the start settles on.
        EXPECT_EQ(world.sceneName(), "village_" + lowerName(ApplicationController::currentWeatherType));
        EXPECT_EQ(MissionsManager::instance()->GetCurrentMissionID(), c.current);
        (void)map;
    }
}

TEST_F(MissionsMap, AfterTheLastMissionStartDoesNothing) {
    MissionsController& map = open(101);
    // Called directly, because the race button is hidden after the last mission and cannot be
    // clicked.
    map.OnButtonStartMission();
    // Longer than the 120 frames a real start needs to load its run, so a late start would be
    // noticed too.
    frames(150);
    EXPECT_FALSE(world.pendingScene());
    EXPECT_FALSE(LoadingController::isOpen());
    EXPECT_TRUE(MissionsController::isOpen());
    EXPECT_EQ(MenuController::menuState, MenuState::MISSIONS_MENU);
}

TEST_F(MissionsMap, WhileTheMapLessonIsDueTheCoachPointsAtTheCurrentMission) {
    // The steps of open() are written out here because open() switches the map lesson off.
    knownPlayer();
    prefs().setFloat("playerLevel", 3.0f);
    prefs().setInt("currentMissionId", 7);
    openMenu();
    frames(3);
    ASSERT_TRUE(prefs().getBool("trainingMap", true));
    engine::ui::click(world, "MainMenu/container/modes/BtnMissions");
    // Ten frames are about 0.17 s, short of the wait; the fifteen after them bring it to about
    // 0.42 s, past it.
    frames(10);
    EXPECT_FALSE(TrainerController::isOpen()) << "the hint waits 0.3 s";
    frames(15);
    ASSERT_TRUE(TrainerController::isOpen());
    EXPECT_EQ(TrainerController::instance()->currentType, TrainingTypes::ShowFirstRaceFromRaceSelect);
    // The fallback is false, so this passes only if the flag has really been stored.
    EXPECT_TRUE(prefs().getBool("firstRaceFromMap", false));
    frames(100);  // half a second, then the circle closes in 0.8 s and the arrow follows
    engine::Object* pass = world.find("TrainerScreen/container/eventToggle");  // the point is a toggle
    ASSERT_TRUE(pass->activeSelf());
    EXPECT_LT(glm::distance(engine::ui::screenRect(*pass).center(), engine::ui::screenRect(point(7)).center()), 1.0f)
        << "over mission 7's point";
}

TEST_F(MissionsMap, BackGoesHome) {
    open(1);
    engine::ui::click(world, "MissionsScreen/container/back");
    frames(1);
    EXPECT_FALSE(MissionsController::isOpen());
    // The menu state has to go back together with the screen; a closed map with the old state
    // would leave the two out of step.
    EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
}

}  // namespace
