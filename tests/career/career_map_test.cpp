/*
 * Checks the career map's rules on the real menu scene: map order, race states, buying weathers,
 * unlock levels, scrolling, starting a race and the gangs screen. A test usually writes progress
 * into the data controller, has the racing controller select a map so that the catalogue takes it
 * over, opens the screen, and then reads colours, texts and active objects back. The two order
 * tests need no scene and call static members of MapController alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "career_map_fixture.h"
#include "core/game_colors.h"
#include "core/loading_controller.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/walk.h"
#include "menus/dialogs/popup_controller.h"

namespace {

TEST(CareerMapOrder, LevelTypesToMapIndexes) {
    // Type order and map order differ in one pair: City is type 2 but sits at index 3, Winter is
    // type 3 at index 2. mapOrder must be the exact inverse, so index 3 has to lead back to City.
    const int expected[] = {0, 1, 3, 2, 4, 5, 6};  // Village, Desert, City, Winter, Winter2, City2, Desert2
    for (LevelType t : enumValues<LevelType>()) {
        const int index = MapController::mapIndexOfLevelType[static_cast<std::size_t>(t)];
        EXPECT_EQ(index, expected[static_cast<int>(t)]) << enumName(t);
        EXPECT_EQ(MapController::mapOrder[static_cast<std::size_t>(index)], t);
    }
}

// City by day is the counterpart: a first map keeps its own name, while City2 falls back to city.
TEST(CareerMapOrder, SecondMapsRaceOnTheirFirstMapsRoads) {
    const struct {
        LevelType level;
        WeatherType weather;
        const char* scene;
    } cases[] = {{LevelType::Winter2, WeatherType::Evening, "winter_evening"},
                 {LevelType::City2, WeatherType::Night, "city_night"},
                 {LevelType::Desert2, WeatherType::Day, "desert_day"},
                 {LevelType::City, WeatherType::Day, "city_day"}};
    for (const auto& c : cases) EXPECT_EQ(MapController::raceSceneName(c.level, c.weather), c.scene);
    // The fraction is cut off, not rounded: 75.9 s is 1 minute and 15 whole seconds.
    EXPECT_EQ(MapController::timeToString(75.9f), "01:15");
}

// Colours of a race point's plate for a few stored progress values of the Village map.
TEST_F(CareerMapTest, RacePointsShowDoneCurrentAndLockedRaces) {
    openMenu();
    // The stored id is the race to ride next, so 2 means that races 0 and 1 are won. Only race 0
    // also has its bonus, which sets their plates apart.
    data().setCurrentRaceIdForLevel(LevelType::Village, 2);
    data().setRaceBonusState(LevelType::Village, 0, true);
    map().display(false);
    const auto plate = [this](int id) {
        return find("MapScreen/container/mapScroll/content/Village/" + std::to_string(id) + "/bg")
            ->getComponent<engine::ui::Image>()
            ->color;
    };
    EXPECT_EQ(plate(0), GameColors::racePointDone);    // won with its bonus
    EXPECT_EQ(plate(1), GameColors::racePointActive);  // won without
    EXPECT_EQ(plate(2), GameColors::racePointCurrent);
    EXPECT_EQ(plate(3), GameColors::racePointLocked);
    EXPECT_EQ(plate(5), GameColors::racePointLocked);  // the boss
    EXPECT_TRUE(find("MapScreen/container/mapScroll/content/Village")->activeSelf());
    EXPECT_FALSE(find("MapScreen/container/mapScroll/content/Desert")->activeSelf());
    // The race list opens on the reached race.
    map().buttonGoRaceList();
    EXPECT_EQ(racing().currentMap()->currentRaceId, 2);
    EXPECT_TRUE(map().raceButtonBg->object().activeSelf());
    // Race 3 lies past the reached race 2, so choosing it trades the race button for the lock.
    find("MapScreen/container/mapScroll/content/Village/3")->getComponent<engine::ui::Toggle>()->setIsOn(true);
    EXPECT_TRUE(map().raceLocked->activeSelf());
    EXPECT_FALSE(map().raceButtonBg->object().activeSelf());
}

TEST_F(CareerMapTest, AWeatherIsBoughtOnlyWithEnoughCoins) {
    openMenu();
    map().display(false);
    const LevelWeatherData* evening = nullptr;
    // Points into the map's own list, so the price compared below is the one the screen works
    // with.
    for (const LevelData& l : map().levels)
        if (l.type == LevelType::Village) evening = &l.weathers[1];
    ASSERT_NE(evening, nullptr);
    ASSERT_GT(evening->price, 0);
    // buttonBuyWeather takes no argument; the weather chosen here is the one it is expected to
    // buy.
    ApplicationController::currentWeatherType = WeatherType::Evening;
    const auto eveningImage = [this] { return map().weathers[1].image; };
    ASSERT_EQ(map().weathers[1].type, WeatherType::Evening);
    EXPECT_EQ(eveningImage()->material, engine::ui::kDesaturatedMaterial) << "drawn in grey while locked";
    // One coin short goes first, because a purchase unlocks the evening for good and would leave
    // nothing to refuse.
    for (const int extra : {-1, 0}) {
        // AddCoins takes a difference, so the balance is subtracted to land on an exact sum. At a
        // price of 500 the purse holds 499 in the first round, then gains 1 to reach 500.
        data().AddCoins(evening->price + extra - data().coins(), "test");
        map().buttonBuyWeather();
        run(0.05f);
        const bool enough = extra >= 0;
        EXPECT_EQ(data().isWeatherUnlockedForLevel(LevelType::Village, WeatherType::Evening), enough);
        // A refused purchase takes nothing, and a successful one spends the whole purse.
        EXPECT_EQ(data().coins(), enough ? 0 : evening->price - 1);
        EXPECT_EQ(PopupController::isOpen(), !enough);
        // Closed here, or the second round would find the first round's popup still open.
        if (!enough) PopupController::instance()->hide();
    }
    // Buying also selects the weather and takes the grey off its image.
    EXPECT_EQ(data().getSelectedWeatherForLevel(LevelType::Village), WeatherType::Evening);
    EXPECT_EQ(eveningImage()->material, "");
}

// After the last race of a map the map screen moves on to the next map, when the player's
// level is above its unlock level.
TEST_F(CareerMapTest, AFinishedMapMovesOnToTheNext) {
    // Desert unlocks at 8. Level 9 moves on, while exactly 8 stays on Village, since the level has
    // to be above the limit. With a Desert progress of -1 the map still moves on, but its race
    // list stays shut.
    const struct {
        float level;
        int desertProgress;
        LevelType shown;
        bool raceList;
    } cases[] = {
        {9.0f, 0, LevelType::Desert, true}, {8.0f, 0, LevelType::Village, false}, {9.0f, -1, LevelType::Desert, false}};
    for (const auto& c : cases) {
        openMenu(c.level);
        const int count = static_cast<int>(racing().getMapFromLevelType(LevelType::Village)->races.size());
        // Race ids run from 0 to count - 1, so a progress of count means that every race is won.
        data().setCurrentRaceIdForLevel(LevelType::Village, count);
        data().setCurrentRaceIdForLevel(LevelType::Desert, c.desertProgress);
        data().setSelectedLevel(LevelType::Village);
        racing().setCurrentMap(1);  // the catalogue takes the stored progress again
        racing().setCurrentMap(0);
        map().display(true);
        EXPECT_EQ(map().currentMap, c.shown) << c.level;
        EXPECT_EQ(data().selectedLevel(), c.shown);
        EXPECT_EQ(map().raceInfoContainer->activeSelf(), c.raceList) << c.level << " " << c.desertProgress;
        map().hide();
    }
}

TEST_F(CareerMapTest, LockedMapsAnswerWithTheirLevelButDesert2IsOpen) {
    // Just under Desert's unlock level of 8, which the player reaches further down.
    openMenu(7.9f);
    map().display(false);
    auto button = [this](const char* name) {
        return find(std::string("MapScreen/container/maps/content/") + name)->getComponent<engine::ui::Toggle>();
    };
    button("Desert")->setIsOn(true);
    run(0.05f);
    EXPECT_TRUE(PopupController::isOpen());
    // The refused press must leave the shown map alone, not just open the popup.
    EXPECT_EQ(map().currentMap, LevelType::Village);
    PopupController::instance()->hide();
    button("Desert2")->setIsOn(true);
    EXPECT_EQ(map().currentMap, LevelType::Desert2);
    // Choosing by hand works at exactly 8, unlike the automatic move to the next map, which needs
    // more than 8.
    data().setLevel(8.0f);
    button("Desert")->setIsOn(true);
    EXPECT_EQ(map().currentMap, LevelType::Desert);
}

// Opening the map shows the stored map once: its button is turned on to match, without the
// button's own action showing and logging the map a second time.
TEST_F(CareerMapTest, OpeningTheMapShowsAndLogsItOnce) {
    openMenu();
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // Listens just while the map opens. pop_back removes whichever sink is last, so nothing may
    // add another in between.
    spdlog::default_logger()->sinks().push_back(ring);
    map().display(true);
    spdlog::default_logger()->sinks().pop_back();
    const auto lines = ring->last_formatted();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Map Name : Village") != std::string::npos; }),
              1);
    EXPECT_TRUE(find("MapScreen/container/maps/content/Village")->getComponent<engine::ui::Toggle>()->isOn());
}

// The map view widens with the window: scrolled to its end in a small window, the map must
// still end at the view's edge once the window grows, not be left scrolled past it.
TEST_F(CareerMapTest, AWiderWindowKeepsTheMapScrolledWithinItsEnds) {
    // Set before the scene loads, so that the map is first laid out for the small window.
    engine::Screen::current() = {800, 600, 0, 0, 800, 600};
    openMenu(30.0f);
    map().display(false);
    run(1.0f);
    map().mapScrollPos = -1;  // the map's own scrolling is over
    map().mapScroll->setNormalizedPosition({1.0f, 0.0f});
    const engine::Object& view = map().mapScroll->object();
    const engine::Object* content = view.findChild("content");
    ASSERT_NE(content, nullptr);
    // Zero when both ends meet, positive while map is left beyond the view, negative once it is
    // scrolled too far. A map from -400 with width 1200 ends at 800, level with a view of 0 to
    // 800.
    auto gap = [&] {  // from the map's right end to the view's, pixels
        const auto v = engine::ui::screenRect(view), c = engine::ui::screenRect(*content);
        return (c.x + c.w) - (v.x + v.w);
    };
    ASSERT_NEAR(gap(), 0.0f, 0.5f);
    // Only the window changes here; the scroll position is not set again, so the screen itself has
    // to keep the ends together.
    engine::Screen::current() = {2560, 1080, 0, 0, 2560, 1080};
    run(0.05f);
    EXPECT_NEAR(gap(), 0.0f, 0.5f) << "the map's end is drawn where the view ends";
    EXPECT_FLOAT_EQ(map().mapScroll->normalizedPosition().x, 1.0f);
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
}

TEST_F(CareerMapTest, ARaceLoadsItsSceneTwoSecondsLaterAndAMissingSceneDropsTheCover) {
    openMenu();
    map().display(true);
    map().gotoRace();
    EXPECT_TRUE(LoadingController::isOpen());
    // 1.9 s and then 2.1 s in total bracket the two-second delay from both sides.
    run(1.9f);
    EXPECT_EQ(world.sceneName(), kMenuSceneName);
    run(0.2f);
    EXPECT_EQ(world.sceneName(), "village_day");
    EXPECT_EQ(ApplicationController::currentGameType(), GameType::Racing);

    world.loadSceneNow(kMenuSceneName);
    run(0.2f);
    // Emptying the registry leaves the loaded menu running but makes the race scene impossible to
    // find.
    engine::Scenes::clear();
    registerMenuScene(catalogue);  // only the menu: no run scene to load
    map().display(true);
    map().gotoRace();
    // Past the two seconds the load has failed: the player must be back on an open map, not stuck
    // behind the loading cover.
    run(2.2f);
    EXPECT_EQ(world.sceneName(), kMenuSceneName);
    EXPECT_FALSE(LoadingController::isOpen());
    EXPECT_TRUE(MapController::isOpen());
}

TEST_F(CareerMapTest, GangsShowLocksAndCompletion) {
    openMenu(7.9f);
    GangsController& gangs = *GangsController::instance();
    const int count = static_cast<int>(racing().getMapFromLevelType(LevelType::Village)->races.size());
    data().setCurrentRaceIdForLevel(LevelType::Village, count);
    // Every race won and every bonus taken is what makes a full 100 percent.
    for (int id = 0; id < count; ++id) data().setRaceBonusState(LevelType::Village, id, true);
    data().setCurrentRaceIdForLevel(LevelType::Desert, 3);
    data().setRaceBonusState(LevelType::Desert, 0, true);
    // Each selection lets the catalogue take over that map's stored progress, so both maps are
    // visited before the screen is shown.
    racing().setCurrentMap(0);
    racing().setCurrentMap(1);
    gangs.display();
    const auto text = [this](const std::string& path) {
        return find("GangsScreen/container/maps/" + path)->getComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(text("Village/percentBack/percent"), "%100");
    // A race counts twice, once for the win and once for the bonus. Three wins and one bonus out
    // of 2 * 6 give 400 / 12, cut to 33.
    EXPECT_EQ(text("Desert/percentBack/percent"), "%" + std::to_string((1 + 3) * 100 / (2 * 6)));
    EXPECT_EQ(text("Winter/percentBack/percent"), "%0");
    // The same button is read again after the second display, which therefore has to update it in
    // place.
    auto* desert = find("GangsScreen/container/maps/Desert")->getComponent<engine::ui::Button>();
    EXPECT_FALSE(desert->isInteractable);
    EXPECT_EQ(text("Desert/bottomBar/lockTitle"), "Level 8");
    // A locked map is drawn in grey, its leader too, but for the City's.
    const auto material = [this](const std::string& path) {
        return find("GangsScreen/container/maps/" + path)->getComponent<engine::ui::Image>()->material;
    };
    for (const char* part : {"Desert", "Desert/titleBack", "Desert/bottomBar", "Desert/leader", "City/bottomBar"})
        EXPECT_EQ(material(part), engine::ui::kDesaturatedMaterial) << part;
    EXPECT_EQ(material("City/leader"), "");
    data().setLevel(8.0f);
    // The new level shows once the screen is displayed again.
    gangs.display();
    EXPECT_TRUE(desert->isInteractable);
    for (const char* part : {"Desert", "Desert/titleBack", "Desert/bottomBar", "Desert/leader"})
        EXPECT_EQ(material(part), "") << part;
    EXPECT_TRUE(find("GangsScreen/container/maps/Village")->getComponent<engine::ui::Button>()->isInteractable);
    // Choosing a map opens the map screen on its race list.
    click("GangsScreen/container/maps/Desert");
    EXPECT_TRUE(MapController::isOpen());
    EXPECT_EQ(map().currentMap, LevelType::Desert);
    EXPECT_TRUE(map().raceInfoContainer->activeSelf());
    // The list opens on the stored race 3, not on the first one.
    EXPECT_EQ(racing().currentMap()->currentRaceId, 3);
}

}  // namespace
