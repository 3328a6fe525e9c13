// The garage played with the mouse in a real window under Xvfb: from the home screen into the
// garage, buy the first bike and a paint, back home, start a free ride, and the run rides that
// bike in that paint. The profile on disk tells what was bought.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL2/SDL_image.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/bike_catalogue.h"
#include "engine/store/key_value_store.h"
#include "support/surface_pixel.h"
#include "support/temp_dir.h"
#include "support/window_play.h"

namespace {

// A player who has seen the intro, has a name and level 8 (free ride is open) and no bike yet. The coaching steps
// of the garage, the free-ride screen and the police mode are switched off; the race camera looks from behind.
void writeProfile(const std::filesystem::path& file) {
    auto store = engine::KeyValueStore::openFile(file);
    store->setString("name", "Rider");
    store->setFloat("playerLevel", 8.0f);
    store->setInt("cameraMode", 1);  // BACK
    for (const char* flag : {"scenarioVideo", "trainingScenario", "firstMotoBuy", "firstRaceFromGarage",
                             "trainingFreeMode", "trainingUpgrade", "trainingPoliceMode"})
        store->setBool(flag, false);
}

// Window positions of the controls at 1280x720, as data/ui lays them out; each click then waits a second of game
// time unless told. Each tap on the coach's box completes the line being typed, the next one types the next line.
constexpr const char* kClicks = R"(
coach() { c 846 608 "${1:-36}"; }
w 'scene mainmenu loaded'; w 'display_tutorial:Scenario'; f 150
for line in 1 2 3 4 5 6; do coach; done   # the first step of a player with no bike; its last line points at the garage
f 90
c 124 660          # home: Garage, through the coach
w 'menu: CARSELECT'; f 90
c 1126 660         # garage: Buy the first bike
w 'display_tutorial:SelfMoto'; f 90
coach; coach 60    # the coach greets the first bike: its line in full, then it closes
c 106 664          # Paint
c 288 555          # the second paint
c 1126 660         # Buy it
c 104 124          # Back home
w 'menu: PLAYNOWSCREEN'; f 90
c 369 455          # Free ride
w 'menu: FREERIDE_MENU'; f 120
c 640 400          # Village: the ride starts two seconds later
w 'starting a FreeRide run'
f 360              # past the countdown and the camera's fly-in
kill -TERM $game   # the last frame's picture is written at the end
)";

TEST(GarageWindow, BuyAndPaintABikeThenTheFreeRideRidesIt) {
    if (!test::haveWindowTools()) GTEST_SKIP() << "no Xvfb or xdotool on this machine";
    test::TempDir dir;
    writeProfile(dir / "profile.db");
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir.path();
    std::string shots;
    for (int f = 120; f <= 3600; f += 120)
        shots += " --shot " + std::to_string(f) + ":" + (pictures / ("window_" + std::to_string(f) + ".png")).string();
    const std::string args = "--profile " + (dir / "profile.db").string() + " --screenshot " +
                             (pictures / "window_ride.png").string() + shots;
    ASSERT_EQ(test::playInWindow(args, kClicks, dir.path(), dir / "game.log"), 0);

    // What the garage wrote: the first bike, its second paint, and both prices taken.
    auto store = engine::KeyValueStore::openFile(dir / "profile.db");
    const BikeCatalogue catalogue = BikeCatalogue::load();
    const CarData& first = catalogue.cars.front();
    EXPECT_EQ(store->getString("lastSelectedCarModel"), first.model);
    EXPECT_TRUE(store->getBool("carPurchased_" + first.model));
    EXPECT_EQ(nlohmann::json::parse(store->getString("carItems_" + first.model + "_color", "[]")),
              nlohmann::json::array({1}));
    const int spent = first.price + first.availableColors[1].price;
    EXPECT_GE(store->getInt("coins"), 28000 - spent) << "the ride may have paid a little";
    EXPECT_LT(store->getInt("coins"), 28000 - spent + 1000);

    // The ride, seen from behind: the bike in its new paint below the middle of the picture
    // (the rider's dark blue suit is further from that hue).
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        IMG_Load((pictures / "window_ride.png").string().c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> ride(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    const glm::vec3 paint(first.availableColors[1].mainColor);
    int painted = 0;
    for (int y = 360; y < 720; ++y)
        for (int x = 440; x < 840; ++x) {
            const Uint8* p = test::pixelBytes(*ride, x, y);
            const glm::vec3 got(p[0], p[1], p[2]);
            painted += glm::length(got) > 20 && glm::dot(glm::normalize(got), glm::normalize(paint)) > 0.98f;
        }
    EXPECT_GT(painted, 150) << "the bike of the ride in the bought paint";
}

}  // namespace
