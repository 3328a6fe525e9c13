// Render-to-texture: one camera drawn into a texture, and textures released after a real-time delay.
#include <gtest/gtest.h>

#include <array>

#include "core/ext_render_texture.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/render_texture.h"

namespace {

// Each test gets its own world with two cameras and one red box, so a texture shows which camera
// drew it: the disabled camera clears to transparent black, the main one to opaque blue.
class RenderToTexture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderSettings::current() = {};
        // The temporary pool is shared by the whole process, so it is emptied before and after
        // each test. A texture left over from one test could otherwise be handed out in the next
        // and upset the identity checks.
        engine::RenderTexture::clearTemporaryPool();
        // The picture camera is off: it must not take over the screen, yet it renders on demand.
        engine::Object* o = world.createObject("pictureCamera");
        cam = &o->addComponent<engine::Camera>();
        cam->enabled = false;
        cam->backgroundColor = {0, 0, 0, 0};
        engine::Object* main = world.createObject("mainCamera");
        main->transform.localPosition = {0, 0, -100};
        main->addComponent<engine::Camera>().backgroundColor = {0, 0, 1, 1};
        auto& box = world.createObject("box")->addComponent<engine::MeshShape>();
        box.object().transform.localPosition = {0, 0, 5};
        box.color = {1, 0, 0, 1};
        box.emissive = true;
    }
    void TearDown() override { engine::RenderTexture::clearTemporaryPool(); }

    // Rows are stored one after another with four bytes a pixel: (32, 24) in a 64 wide texture
    // starts at byte (24 * 64 + 32) * 4 = 6272. The texture must already be drawn, as nothing
    // checks for an empty buffer or a position outside it.
    std::array<int, 4> pixel(const engine::RenderTexture& t, int x, int y) const {
        const auto* p = t.pixels.data() + (static_cast<std::size_t>(y) * t.width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void frames(int n, float realStep) {
        for (int i = 0; i < n; ++i) world.frame(realStep);
    }

    engine::World world;
    engine::Camera* cam = nullptr;
};

TEST_F(RenderToTexture, DrawsThatCameraOnATransparentBackgroundAndClearsItsTarget) {
    auto texture = std::make_shared<engine::RenderTexture>();
    texture->width = 64;
    texture->height = 48;
    ASSERT_TRUE(ExtRenderTexture::Render(*cam, texture));
    ASSERT_EQ(texture->pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(pixel(*texture, 32, 24), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*texture, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));
    const auto* target = cam->object().getComponent<engine::CameraTarget>();
    ASSERT_NE(target, nullptr);
    // The target component stays on the camera, but its texture is null again once the call
    // returns, so a later draw of this camera does not land in the old texture.
    EXPECT_EQ(target->texture, nullptr);
    EXPECT_NE(engine::Camera::main(), cam);
}

TEST_F(RenderToTexture, ReleasedTextureIsNotDrawnInto) {
    auto texture = std::make_shared<engine::RenderTexture>();
    texture->release();
    EXPECT_FALSE(ExtRenderTexture::Render(*cam, texture));
    EXPECT_TRUE(texture->pixels.empty());
    EXPECT_FALSE(ExtRenderTexture::Render(*cam, nullptr));
}

TEST_F(RenderToTexture, ReleaseWaitsRealSecondsEvenWhilePaused) {
    auto texture = std::make_shared<engine::RenderTexture>();
    ASSERT_TRUE(ExtRenderTexture::Render(*cam, texture));
    world.time().timeScale = 0;
    ExtRenderTexture::Release(texture, 0.5f);
    // With the time scale at zero only the real step counts: four frames make 0.4 s, short of the
    // 0.5 s delay, and two more make 0.6 s.
    frames(4, 0.1f);
    EXPECT_FALSE(texture->released);
    frames(2, 0.1f);
    EXPECT_TRUE(texture->released);
    EXPECT_TRUE(texture->pixels.empty());
}

TEST_F(RenderToTexture, TemporaryGoesBackToThePoolAfterTheDelay) {
    auto first = engine::RenderTexture::getTemporary(600, 570, 24);
    ASSERT_TRUE(ExtRenderTexture::Render(*cam, first));
    ExtRenderTexture::ReleaseTemporary(first, 0.5f);
    // Still in use until the delay is over: a second request gets its own texture.
    auto second = engine::RenderTexture::getTemporary(600, 570, 24);
    EXPECT_NE(second, first);
    // 31 frames of 1/60 s are about 0.517 s, just past the delay. The pool then hands back the
    // very same object, usable again but with its old pixels dropped.
    frames(31, 1 / 60.0f);
    auto again = engine::RenderTexture::getTemporary(600, 570, 24);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->released);
    EXPECT_TRUE(again->pixels.empty());
    // Another size or depth never gets it.
    ExtRenderTexture::ReleaseTemporary(again, 0);
    EXPECT_NE(engine::RenderTexture::getTemporary(360, 340, 16), first);
    // The size matches here and only the depth differs, 16 against 24, so depth has to be part of
    // the pool's match.
    EXPECT_NE(engine::RenderTexture::getTemporary(600, 570, 16), first);
}

}  // namespace
