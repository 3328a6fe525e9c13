// The menu drawn off screen as a player sees it: the home screen, the top bar during a count-up
// and the message box, at 1280 × 720 and 1920 × 1080. Set LANESPLIT_KEEP_SHOTS to a folder to
// keep the pictures.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>

#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/walk.h"
#include "menu_scene_fixture.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "support/surface_pixel.h"
#include "support/temp_dir.h"

namespace {

// Renders the menu into a picture file and reads it back, so the checks count pixels that were
// really drawn and saved. Each test gets its own temporary folder.
struct MenuPictureTest : MenuSceneTest {
    test::TempDir dir;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    // Draws the scene first and the interface second on one renderer, so the interface lies on
    // top. The result is a null Surface when the file cannot be loaded or converted, so callers
    // must test it before dereferencing.
    Surface draw(int w, int h, const std::string& name) {
        engine::Screen::current() = {w, h, 0, 0, w, h};
        engine::OffscreenSurface surface(w, h);
        engine::SceneRenderer scene;
        scene.draw(surface.renderer(), w, h, world, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world);
        const auto file = dir / (name + ".png");
        EXPECT_TRUE(surface.savePng(file));
        // The copy replaces a picture of the same name from an earlier run. The folder has to
        // exist already, since copy_file throws when it cannot write.
        if (const char* keep = std::getenv("LANESPLIT_KEEP_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        Surface loaded(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
        // Converting to RGBA32 fixes the byte order as red, green, blue, alpha, which textIn
        // relies on. The converted surface is a separate copy, so the loaded one can be freed on
        // return.
        return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    }
    // Bright (text) pixels inside the element's rect.
    static int textIn(const SDL_Surface& s, const engine::Object& element) {
        const engine::ui::Rect r = engine::ui::screenRect(element);
        int n = 0;
        // The rect is clipped to the surface, so an element partly outside counts only its visible
        // part and one wholly outside gives 0.
        for (int y = std::max(0, int(r.y)); y < std::min(s.h, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(s.w, int(r.x + r.w)); ++x) {
                const Uint8* p = test::pixelBytes(s, x, y);
                // The three channels add up to at most 765. White (765) counts, a grey of 200,
                // 200, 200 (600) just does not, and neither does pure yellow (510).
                n += p[0] + p[1] + p[2] > 600;
            }
        return n;
    }
};

TEST_F(MenuPictureTest, HomeCountUpAndMessageBoxReadAtBothSizes) {
    knownPlayer();
    prefs().setInt("coins", 1000);
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // The size is set before the menu opens, so the menu is built and animated at the size it
        // is later drawn at.
        engine::Screen::current() = {w, h, 0, 0, w, h};
        openMenu();
        frames(30);  // the logo has slid in
        auto home = draw(w, h, "home-" + size);
        ASSERT_TRUE(home);
        EXPECT_GT(textIn(*home, *world.find("MainMenu/container/logo/subtitle")), 200) << "the tagline";
        EXPECT_GT(textIn(*home, *world.find("TopBar/container/user/name")), 100) << "the player's name";

        DataController::instance()->AddCoins(500, "TEST");
        frames(30);
        auto counting = draw(w, h, "top-bar-count-up-" + size);
        ASSERT_TRUE(counting);
        // Half a second of frames after the coins were added, the label must have left its old
        // figure. Which figure it shows is left open.
        EXPECT_NE(SharedMenusController::instance()->coinsLabel->text, "1,000");
        frames(40);

        PopupController::display(text("askforreviewtitle"), text("askforreview"));
        PopupController::addButton(text("no"), {}, PopupButtonColor::GRAY);
        PopupController::addButton(text("yes"), {}, PopupButtonColor::YELLOW);
        // A displayed box opens only at the end of the following frame, so without this frame the
        // picture would show no box.
        frames(1);
        auto box = draw(w, h, "message-box-" + size);
        ASSERT_TRUE(box);
        for (const char* part : {"Popup/container/title", "Popup/container/message", "Popup/container/buttons/button0"})
            EXPECT_GT(textIn(*box, *world.find(part)), 100) << part;
        const engine::ui::Rect title = engine::ui::screenRect(*world.find("Popup/container/title"));
        const engine::ui::Rect buttons = engine::ui::screenRect(*world.find("Popup/container/buttons"));
        // y grows downwards, so the title's lower edge must have a smaller y than the top of the
        // button row.
        EXPECT_LT(title.y + title.h, buttons.y) << "the title above the buttons";
        PopupController::hide();
        // Both rounds share one store. The next one compares its label with "1,000" again, so it
        // must start from that amount.
        prefs().setInt("coins", 1000);
    }
}

}  // namespace
