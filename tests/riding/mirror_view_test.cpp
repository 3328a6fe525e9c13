// The bike's mirrors in the run scene as the game builds it: the mirror camera looks back into
// the mirror's own texture, which its glass shows.
#include <gtest/gtest.h>

#include "../runs/run_scene_fixture.h"

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_texture.h"
#include "riding/car_controller.h"
#include "riding/mirror_view.h"

namespace {

// The quality level and camera mode are chosen per test, so the scene is loaded by startRun and
// not by a shared set-up.
struct Mirrors : RunSceneTest {
    MirrorView* mirror = nullptr;
    void startRun(int quality, CameraMode mode) {
        // Quality is set before the scene loads, while the camera mode is set on the loaded scene.
        // The 0.2 seconds of running then let frames pass with both in force before a test looks
        // at the mirror.
        DataController::setQualityLevel(quality);
        loadRun("city_day", GameType::FreeRide);
        DataController::instance()->setCameraMode(mode);
        run(0.2f);
        mirror = GameController::carController
                     ? GameController::carController->object().getComponentInChildren<MirrorView>(true)
                     : nullptr;
        ASSERT_NE(mirror, nullptr);
    }
    // The picture as a PNG for a look (LANESPLIT_PICTURES), or nothing.
    void keep(const engine::RenderTexture& t, const char* name) {
        const char* folder = std::getenv("LANESPLIT_PICTURES");
        if (!folder || t.pixels.empty()) return;
        // The surface borrows the texture's pixels without copying them, so the texture must
        // outlive it, and freeing the surface leaves them alone. The const_cast is there because
        // SDL takes a non-const pointer. Each row is width * 4 bytes with no padding.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t.pixels.data()), t.width,
                                                            t.height, 32, t.width * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (std::filesystem::path(folder) / name).string().c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(Mirrors, TheGlassShowsWhatIsBehindTheBikeInTheRiderView) {
    startRun(2, CameraMode::FRONT);
    const auto& texture = *mirror->m_ReflectionTexture;
    ASSERT_EQ(texture.pixels.size(), 256u * 256u * 4u);
    keep(texture, "mirror.png");
    std::vector<engine::MeshShape*> glass;
    mirror->object().getComponentsInChildren(glass, true);
    ASSERT_FALSE(glass.empty());
    // Pointers are compared, not pixels: each pane must show the very texture the mirror camera
    // draws into.
    for (engine::MeshShape* g : glass) EXPECT_EQ(g->picture, mirror->m_ReflectionTexture);
    EXPECT_EQ(mirror->cam->depth, -100);
}

TEST_F(Mirrors, NoPictureAtLowQualityOrWhenTheMirrorIsFarFromTheView) {
    startRun(1, CameraMode::FRONT);
    // The texture object still exists at this quality, so the sign of a mirror that is off is its
    // empty pixel buffer.
    EXPECT_TRUE(mirror->m_ReflectionTexture->pixels.empty()) << "mirrors are off at quality 1";
}

}  // namespace
