// What a player sees before an online race: the menu scene as the game builds it shows the
// loading overlay with the player's card facing the opponent's, drawn off screen (kept with
// LANESPLIT_PICTURES).
#include <filesystem>

#include <gtest/gtest.h>

#include "../menus/menu_scene_fixture.h"
#include "core/loading_controller.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/graphics.h"
#include "engine/ui/walk.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

struct OnlineLoadingPicture : MenuSceneTest {};

TEST_F(OnlineLoadingPicture, ThePlayerFacesTheOpponentWithFlagLevelRatingAndBike) {
    knownPlayer();
    prefs().setBool("carPurchased_" + BikeCatalogue::current().cars.front().model, true);
    openMenu();
    GameData game;
    game.Opponent.Name = "Kaya";
    game.Opponent.Country = "TR";
    game.Opponent.Level = 12;
    game.Opponent.CarData.CarModel = BikeCatalogue::current().cars.at(1).model;
    game.Opponent.CarData.CarPR = 412;
    game.Opponent.CarData.ColorID = 1;
    MultiplayerConnection::GameData = game;
    LoadingController::display(true, true);
    frames(2);
    LoadingController& loading = *LoadingController::instance();
    EXPECT_EQ(loading.opponent.name->text, "Kaya");
    EXPECT_EQ(loading.opponent.level->text, "Level 12");
    EXPECT_EQ(loading.opponent.pr->text, "412");
    EXPECT_NE(loading.player.pr->text, "0") << "the rating of the player's own bike";
    EXPECT_TRUE(loading.opponent.flag->object().activeSelf()) << "Türkiye is a listed country";
    ASSERT_NE(MultiplayerConnection::OpponentCarPicture, nullptr) << "the opponent's bike was rendered";
    ASSERT_NE(ApplicationController::playerCarPhoto, nullptr) << "and the player's";

    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    engine::OffscreenSurface surface(1280, 720);
    engine::InterfaceRenderer(surface.renderer()).draw(world);
    test::TempDir dir;
    const auto file = test::pictureFolder(dir.path()) / "loading_online.png";
    ASSERT_TRUE(surface.savePng(file));
    const test::Picture picture(file);
    ASSERT_TRUE(picture);
    // Both bikes are on the picture: some pixel inside each picture differs from its corner.
    for (engine::ui::RawImage* bike : {loading.playerCar, loading.opponentCar}) {
        const engine::ui::Rect r = engine::ui::screenRect(bike->object());
        bool drawn = false;
        for (float y = r.y + 2; y < r.y + r.h - 2 && !drawn; y += 4)
            for (float x = r.x + 2; x < r.x + r.w - 2 && !drawn; x += 4)
                drawn = !picture.same(int(x), int(y), int(r.x) + 1, int(r.y) + 1);
        EXPECT_TRUE(drawn) << bike->object().name;
    }
}

}  // namespace
