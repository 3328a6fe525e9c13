// What a player sees before an online race: the menu scene as the game builds it shows the
// loading overlay with the player's card facing the opponent's, drawn off screen (kept with
// LANESPLIT_PICTURES).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "../menus/menu_scene_fixture.h"
#include "core/loading_controller.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/graphics.h"
#include "engine/ui/walk.h"
#include "support/temp_dir.h"

namespace {

struct OnlineLoadingPicture : MenuSceneTest {};

TEST_F(OnlineLoadingPicture, ThePlayerFacesTheOpponentWithFlagLevelRatingAndBike) {
    knownPlayer();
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
    EXPECT_TRUE(loading.opponent.flag->object().activeSelf()) << "Türkiye is a listed country";
    ASSERT_NE(MultiplayerConnection::OpponentCarPicture, nullptr) << "the opponent's bike was rendered";
    ASSERT_NE(ApplicationController::playerCarPhoto, nullptr) << "and the player's";

    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    engine::OffscreenSurface surface(1280, 720);
    engine::InterfaceRenderer(surface.renderer()).draw(world);
    test::TempDir dir;
    const char* keep = std::getenv("LANESPLIT_PICTURES");
    const auto file = (keep ? std::filesystem::path(keep) : dir.path()) / "loading_online.png";
    ASSERT_TRUE(surface.savePng(file));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    ASSERT_NE(picture, nullptr);
    const auto at = [&](glm::vec2 p) {
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(picture->pixels) + int(p.y) * picture->pitch + int(p.x) * 4, 4);
        return v;
    };
    // Both bikes are on the picture: some pixel of each picture differs from the backdrop.
    const Uint32 backdrop = at({640, 705});
    for (engine::ui::RawImage* bike : {loading.playerCar, loading.opponentCar}) {
        const engine::ui::Rect r = engine::ui::screenRect(bike->object());
        bool drawn = false;
        for (float y = r.y + 2; y < r.y + r.h - 2 && !drawn; y += 4)
            for (float x = r.x + 2; x < r.x + r.w - 2 && !drawn; x += 4) drawn = at({x, y}) != backdrop;
        EXPECT_TRUE(drawn) << bike->object().name;
    }
}

}  // namespace
