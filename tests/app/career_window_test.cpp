// A career race played with the mouse in a real window under Xvfb: from the home screen onto
// the career map, its race list and the first race, which the autopilot rides to the result
// cards and the results screen; home again and back onto the map, which shows the race's result.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"
#include "support/window_play.h"

namespace {

// A returning player who has seen the intro, with the first bike; no coaching steps; the race
// camera looks from behind.
void writeProfile(const std::filesystem::path& file) {
    auto store = engine::KeyValueStore::openFile(file);
    store->setString("name", "Rider");
    store->setString("lastSelectedCarModel", "Wasp125");
    store->setBool("carPurchased_Wasp125", true);
    store->setInt("cameraMode", 1);  // BACK
    for (const char* flag :
         {"scenarioVideo", "trainingScenario", "trainingMap", "firstRaceFromMap", "tutorialGangSelect"})
        store->setBool(flag, false);
}

// Window positions of the controls at 1280x720, as data/ui lays them out; each click then waits a second of game
// time unless told.
constexpr const char* kClicks = R"(
w 'scene mainmenu loaded'; f 180
c 640 655          # home: Play, after the logo's animation the career map
w 'Map Name : Village'; f 60
c 913 180          # the Races tab
c 1110 357         # its race list: the first race
c 1053 597         # RACE: the race loads two seconds later; the autopilot rides it to the results
w 'run ended: Racing' 1 240; f 240
# An advert comes before the results when enough real time has passed since the last one; it
# holds the screen for 5 s of game time.
if grep -qF 'ads: showing interstitial advert' "$log"; then w 'ads: interstitial advert '; f 180; fi
c 430 556          # results: Home
w 'scene mainmenu loaded' 2; f 180
c 640 655          # Play: the career map again
w 'Map Name : Village' 2; f 60   # logged once each time the map opens
kill -TERM $game   # the last frame's picture is written at the end
)";

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(CareerWindow, HomeMapRaceResultsAndBackToTheMap) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    test::TempDir dir;
    writeProfile(dir / "profile.db");
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir.path();
    std::string shots;
    for (int f = 300; f <= 6600; f += 300)
        shots += " --shot " + std::to_string(f) + ":" +
                 (pictures / ("career_window_" + std::to_string(f) + ".png")).string();
    const std::string args = "--autopilot --seed 7 --profile " + (dir / "profile.db").string() + " --screenshot " +
                             (pictures / "career_window_map.png").string() + shots;
    ASSERT_EQ(test::playInWindow(args, kClicks, dir.path(), dir / "game.log"), 0);
    std::ifstream logFile(dir / "game.log");
    std::stringstream log;
    log << logFile.rdbuf();
    const std::string output = log.str();

    // The race ran to the results screen, and the map was shown before and after it.
    const auto ended = output.find("run ended: Racing");
    ASSERT_NE(ended, std::string::npos) << output;
    EXPECT_GE(count(output.substr(0, ended), "Map Name : Village"), 1) << output;
    EXPECT_GE(count(output.substr(ended), "Map Name : Village"), 1) << output;
    // What the race settled, in the profile.
    auto store = engine::KeyValueStore::openFile(dir / "profile.db");
    const bool won = output.find("race won position 1", ended) != std::string::npos;
    EXPECT_EQ(store->getInt("wins", 0), won ? 1 : 0);
    EXPECT_EQ(store->getInt("Village_0_loseRaceCount", 0), won ? 0 : 1);
    EXPECT_EQ(store->getInt("Village_currentRace", 0), won ? 1 : 0);
}

}  // namespace
