// The garage as a player sees it, drawn by the off-screen renderer: the bike in its paint on
// the turntable, the stat bars, and each tab. LANESPLIT_PICTURES keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "engine/input/input.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "garage_fixture.h"
#include "support/surface_pixel.h"

namespace {

// Renders the garage with its interface at 1280x720 and counts pixels of an expected hue inside a
// fixed box, so a bike, bar, tab or price that is missing gives too low a count. Each test sets up
// ownership, opens the garage, changes what is shown and runs a frame before calling draw(). The
// boxes are in picture pixels and depend on the interface's layout at this size, so moving an
// element there means moving its box.
class GaragePicture : public GarageFixture {
protected:
    // Pixels of the colour's hue inside a box of the 1280x720 picture.
    int draw(const std::string& name, glm::vec3 colour, SDL_Rect box) {
        engine::RenderSettings::current() = {};
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        engine::OffscreenSurface surface(1280, 720);
        renderer.draw(surface.renderer(), 1280, 720, *world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(*world);
        // Carries out SDL's batched drawing, as the loop below reads the surface directly.
        SDL_RenderFlush(surface.renderer());
        if (const char* keep = std::getenv("LANESPLIT_PICTURES")) {
            EXPECT_TRUE(surface.savePng(std::filesystem::path(keep) / name));
        }
        SDL_Surface* s = surface.surface();
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const SDL_Color c = test::pixelColor(*s, x, y);
                const glm::vec3 got(c.r, c.g, c.b);
                // Adds 1 for a match, whatever its brightness: against kBarYellow, (128, 98, 0)
                // counts, while (255, 140, 0) gives 0.988 and does not. A black colour would match
                // nothing, having no direction to normalise.
                n += glm::length(got) > 20 && glm::dot(glm::normalize(got), glm::normalize(colour)) > 0.995f;
            }
        return n;
    }
    engine::SceneRenderer renderer;
};

// Covers x 480 to 1119, clear of the stat bars, which end at x 443, so neither count picks up the
// other's pixels.
constexpr SDL_Rect kTurntable{480, 160, 640, 400};
constexpr SDL_Rect kStatBars{24, 180, 420, 280};
constexpr glm::vec3 kBarYellow{1.0f, 0.77f, 0.0f};

TEST_F(GaragePicture, ThreeBikesInTheirPaint) {
    start(1'000'000, {0, 4, 9});
    garage->display();
    for (std::size_t i : {0u, 4u, 9u}) {
        SCOPED_TRACE(bike(i).model);
        garage->displayCarModel(bike(i).model);
        frames();
        // Taken from the bike's own selection, so the test follows the catalogue if its paints
        // change.
        const glm::vec3 paint(bike(i).lastSelectedColor()->mainColor);
        EXPECT_GT(draw("garage_" + bike(i).model + ".png", paint, kTurntable), 400);
    }
    // The bars belong to the last bike shown, index 9.
    EXPECT_GT(draw("garage_bars.png", kBarYellow, kStatBars), 200);
}

TEST_F(GaragePicture, EachTab) {
    start(1'000'000, {0});
    garage->display();
    const CarData& first = bike(0);
    struct Tab {
        const char* button;
        const char* picture;
        glm::vec3 shown;  // a colour the open tab shows along the bottom
    };
    // The paint, decal and tyre tabs look for the last option's colour, so those lists must not be
    // empty and their end must be visible without scrolling.
    const Tab tabs[] = {{"tabs/colorsTab", "garage_tab_paint.png", glm::vec3(first.availableColors.back().mainColor)},
                        {"tabs/decalsTab", "garage_tab_decals.png", glm::vec3(first.availableDecals.back().color)},
                        {"tabs/upgradesTab", "garage_tab_upgrades.png", kBarYellow},
                        {"tabs/tiresTab", "garage_tab_tyres.png", glm::vec3(first.availableTires.back().mainColor)}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.button);
        click(t.button);
        frames();
        EXPECT_GT(draw(t.picture, t.shown, SDL_Rect{24, 470, 1232, 150}), 100);
    }
    // A paint tried on and not bought shows on the bike with the buy button.
    click("tabs/colorsTab");
    // Items count from 0 like the catalogue, so item1 is availableColors[1]. The loop ended on the
    // tyres, which is why the paint tab is opened again first.
    click("colorsTabContainer/list/content/item1");
    frames();
    EXPECT_GT(draw("garage_paint_pending.png", glm::vec3(first.availableColors[1].mainColor), kTurntable), 400);
}

TEST_F(GaragePicture, BikeForSaleShowsItsPrice) {
    start(1'000, {0});
    garage->display();
    // Bike 2 is not among the owned ones, so the garage offers it for sale; the box covers the
    // price at the lower right.
    garage->displayCarModel(bike(2).model);
    frames();
    EXPECT_GT(draw("garage_for_sale.png", kBarYellow, SDL_Rect{996, 580, 260, 60}), 100);
}

}  // namespace
