// A bike with its rider drawn by the off-screen renderer: the paint and the rider show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include <SDL2/SDL_image.h>

#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "look_fixture.h"
#include "riding/rider_controller.h"
#include "support/surface_pixel.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

class BikePicture : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        engine::RenderSettings::current() = {};
        engine::Object* cam = world.createObject("camera");
        cam->transform.localPosition = {std::getenv("LANESPLIT_PICTURE_LEFT") ? -3.6f : 3.6f, 1.5f, 0.8f};
        const glm::vec3 look = glm::vec3(0, 0.8f, 0) - cam->transform.localPosition;
        cam->transform.localEulerAngles = {glm::degrees(std::asin(-look.y / glm::length(look))),
                                           glm::degrees(std::atan2(look.x, look.z)), 0};
        auto& c = cam->addComponent<engine::Camera>();
        c.fieldOfView = 40;
        c.backgroundColor = {0.55f, 0.7f, 0.85f, 1};
        engine::Object* sun = world.createObject("sun");
        sun->transform.localEulerAngles = {50, -30, 0};
        auto& light = sun->addComponent<engine::Light>();
        light.type = engine::LightType::Directional;
    }

    // Draws the scene and counts pixels of a colour's hue, or (no colour) every pixel that is not sky.
    int pixelsNear(std::optional<glm::vec4> colour, const std::string& fileName) {
        engine::OffscreenSurface surface(480, 320);
        renderer.draw(surface.renderer(), 480, 320, world, 0.0f);
        // A folder of this test's own: other checkouts run the same test on this machine at once.
        const auto folder =
            std::getenv("LANESPLIT_KEEP_PICTURES") ? std::filesystem::temp_directory_path() : dir.path();
        const auto file = folder / fileName;
        EXPECT_TRUE(surface.savePng(file));
        std::unique_ptr<SDL_Surface, SurfaceFree> p(IMG_Load(file.string().c_str()));
        if (!std::getenv("LANESPLIT_KEEP_PICTURES")) std::filesystem::remove(file);
        if (!p) return 0;
        int near = 0;
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x) {
                const SDL_Color c = test::pixelColor(*p, x, y);
                // Lit paint is the colour times some brightness: compare the hue, not the level.
                const glm::vec3 got(c.r, c.g, c.b);
                if (!colour) {
                    near += glm::distance(got, glm::vec3(0.55f, 0.7f, 0.85f) * 255.0f) > 3.0f;
                    continue;
                }
                const glm::vec3 want(*colour);
                if (glm::length(got) > 20 && glm::dot(glm::normalize(got), glm::normalize(want)) > 0.995f) ++near;
            }
        return near;
    }

    engine::SceneRenderer renderer;
};

TEST_F(BikePicture, PaintAndRiderShow) {
    const CarData& b = bike(4);
    CarController* car = CarController::InstantiatePlayer(b.model);
    ASSERT_NE(car, nullptr);
    const CarColor& teal = b.availableColors.at(2);
    EXPECT_EQ(pixelsNear(teal.mainColor, "lanesplit-bike-before.png"), 0);
    car->setColor(teal);
    EXPECT_GT(pixelsNear(teal.mainColor, "lanesplit-bike.png"), 300);

    // The rider is a good part of the picture.
    const int withRider = pixelsNear(std::nullopt, "lanesplit-bike-rider.png");
    car->riderController->object().setActive(false);
    EXPECT_LT(pixelsNear(std::nullopt, "lanesplit-bike-norider.png"), withRider * 4 / 5);
}

}  // namespace
