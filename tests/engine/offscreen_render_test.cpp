// The renderer through its off-screen surface: pictures written to PNG and read back.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <tuple>
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/test_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "support/surface_pixel.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

SDL_Color pixel(SDL_Surface* s, int x, int y) { return test::pixelColor(*s, x, y); }

class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderSettings::current() = {};
        dir_ = std::filesystem::temp_directory_path() / ("lanesplit-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Renders the world to a PNG file and loads the file back.
    Picture render(int w = 320, int h = 180) {
        engine::Screen::current() = {w, h, 0, 0, w, h};
        engine::OffscreenSurface surface(w, h);
        renderer_.draw(surface.renderer(), w, h, world_, 0.0f);
        engine::InterfaceRenderer(surface.renderer()).draw(world_);
        const auto file = dir_ / "frame.png";
        EXPECT_TRUE(surface.savePng(file));
        Picture p(IMG_Load(file.string().c_str()));
        EXPECT_NE(p, nullptr) << IMG_GetError();
        return p;
    }

    engine::Camera& camera(glm::vec3 at) {
        engine::Object* o = world_.createObject("camera");
        o->transform.localPosition = at;
        auto& c = o->addComponent<engine::Camera>();
        c.backgroundColor = {0, 0, 1, 1};
        return c;
    }
    engine::MeshShape& box(glm::vec3 at, glm::vec4 color, bool emissive) {
        auto& s = world_.createObject("box")->addComponent<engine::MeshShape>();
        s.object().transform.localPosition = at;
        s.color = color;
        s.emissive = emissive;
        return s;
    }

    engine::World world_;
    engine::SceneRenderer renderer_;
    std::filesystem::path dir_;
};

TEST_F(OffscreenRender, TestSceneShowsSkyAboveARoadInPerspective) {
    engine::buildTestScene(world_);
    Picture p = render(640, 360);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->w, 640);

    const SDL_Color sky = pixel(p.get(), 320, 2);
    const glm::vec4 bg = engine::Camera::main()->backgroundColor;
    EXPECT_NEAR(sky.r, bg.r * 255, 2);
    EXPECT_NEAR(sky.b, bg.b * 255, 2);

    // Bottom middle of the picture is road (dark grey), far from the sky colour.
    const SDL_Color road = pixel(p.get(), 220, 350);
    EXPECT_LT(road.r, 100);
    EXPECT_NEAR(road.r, road.b, 20);

    int differing = 0;
    for (int y = 0; y < p->h; y += 7)
        for (int x = 0; x < p->w; x += 7) {
            const SDL_Color c = pixel(p.get(), x, y);
            differing += c.r != sky.r || c.g != sky.g || c.b != sky.b;
        }
    EXPECT_GT(differing, 1000) << "the picture is (almost) one flat colour";

    // The layout's button (#2a6fdb) sits over the road, its white title text over the sky.
    const SDL_Color button = pixel(p.get(), 270, 300);
    EXPECT_NEAR(button.r, 0x2a, 2);
    EXPECT_NEAR(button.b, 0xdb, 2);
    int white = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 220; x < 420; ++x) {
            const SDL_Color c = pixel(p.get(), x, y);
            white += c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_GT(white, 100) << "no title text drawn";
}

TEST_F(OffscreenRender, ShapesBehindTheCameraDrawNothing) {
    camera({0, 0, 0});
    box({0, 0, -5}, {1, 0, 0, 1}, true);
    engine::RenderSettings::current().ambientLight = glm::vec3(1);
    Picture p = render();
    for (int y = 0; y < p->h; y += 5)
        for (int x = 0; x < p->w; x += 5) ASSERT_EQ(pixel(p.get(), x, y).r, 0) << x << "," << y;
}

TEST_F(OffscreenRender, ABoxAroundTheCameraIsClippedNotSmeared) {
    // The camera sits inside a big box: its far faces are back faces seen from inside,
    // the near ones cross the near plane. Nothing may crash or cover the sky.
    camera({0, 0, 0});
    box({0, 0, 0}, {1, 0, 0, 1}, true).size = glm::vec3(4);
    box({0, 0, 10}, {0, 1, 0, 1}, true);
    Picture p = render();
    const SDL_Color centre = pixel(p.get(), 160, 90);
    EXPECT_EQ(centre.g, 255);
    EXPECT_EQ(pixel(p.get(), 2, 2).b, 255);
}

struct LightCase {
    friend void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool emissive;
    glm::vec3 ambient;
    enum { None, Sun, Lamp, Spot, SpotAway } light;  // lamps and spots: at the camera, range 10
    int expectedRed;                                 // of a red box face towards the camera
};

class Lighting : public OffscreenRender, public ::testing::WithParamInterface<LightCase> {};

TEST_P(Lighting, FaceColourFollowsAmbientLightsAndEmission) {
    const LightCase& c = GetParam();
    camera({0, 0, 0});
    box({0, 0, 4}, {1, 0, 0, 1}, c.emissive);
    engine::RenderSettings::current().ambientLight = c.ambient;
    if (c.light == LightCase::Sun) {
        auto& l = world_.createObject("sun")->addComponent<engine::Light>();
        l.type = engine::LightType::Directional;
        // Unrotated: shining the way the camera looks, onto the face it sees.
        l.intensity = 0.5f;
    } else if (c.light != LightCase::None) {
        auto& l = world_.createObject("lamp")->addComponent<engine::Light>();
        l.type = c.light == LightCase::Lamp ? engine::LightType::Point : engine::LightType::Spot;
        l.range = 10.0f;
        if (c.light == LightCase::SpotAway) l.object().transform.localEulerAngles = {0, 180, 0};
    }
    Picture p = render();
    EXPECT_NEAR(pixel(p.get(), 160, 90).r, c.expectedRed, 3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lighting,
    ::testing::Values(LightCase{"UnlitInTheDark", false, glm::vec3(0), LightCase::None, 0},
                      LightCase{"EmissiveInTheDark", true, glm::vec3(0), LightCase::None, 255},
                      LightCase{"HalfAmbient", false, glm::vec3(0.5f), LightCase::None, 128},
                      LightCase{"AmbientPlusSun", false, glm::vec3(0.25f), LightCase::Sun, 191},
                      // Lit at the face corners, about 3.57 m away: (1 - 0.357)^2 x cos 8 deg of full light.
                      LightCase{"PointLightFallsOff", false, glm::vec3(0), LightCase::Lamp, 104},
                      LightCase{"SpotLightOnTheBox", false, glm::vec3(0), LightCase::Spot, 104},
                      LightCase{"SpotLightTurnedAway", false, glm::vec3(0), LightCase::SpotAway, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffscreenRender, FogTurnsDistantShapesIntoTheFogColour) {
    camera({0, 0, 0});
    box({0, 0, 200}, {1, 0, 0, 1}, true).size = glm::vec3(60);
    auto& rs = engine::RenderSettings::current();
    rs.fog = true;
    rs.fogMode = engine::FogMode::Linear;
    rs.fogColor = {0, 1, 0};
    rs.fogStartDistance = 10;
    rs.fogEndDistance = 100;
    Picture p = render();
    const SDL_Color c = pixel(p.get(), 160, 90);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 255);
}

// Rain: a drop that falls under gravity is drawn as a streak along its fall, not a speck.
TEST_F(OffscreenRender, FallingParticlesWithAStretchAreStreaksAlongTheirMotion) {
    camera({0, 0, 0});
    engine::Object* o = world_.createObject("rain");
    o->transform.localPosition = {0, 3, 10};
    auto& ps = o->addComponent<engine::ParticleSystem>();
    ps.direction = {0, 0, 1};
    ps.speed = 0;
    ps.spread = 0;
    ps.size = 0.2f;
    ps.lifetime = 5;
    ps.gravity = {0, -30, 0};
    ps.stretch = 0.1f;
    ps.color = {1, 1, 1, 1};
    ps.emit(1);
    for (int i = 0; i < 18; ++i) renderer_.simulate(world_, 1 / 60.0f);  // about 8 units a second down
    Picture p = render();
    // Rows and columns with any lit pixel.
    std::set<int> rows, columns;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (pixel(p.get(), x, y).r > 128) rows.insert(y), columns.insert(x);
    const auto tall = static_cast<int>(rows.size()), wide = static_cast<int>(columns.size());
    EXPECT_GE(tall, 8);
    EXPECT_GE(tall, 2 * wide);
}

}  // namespace

namespace {

TEST_F(OffscreenRender, AnImageWithTheDesaturatedMaterialIsDrawnGrey) {
    engine::Object* canvas = world_.createObject("canvas");
    canvas->addComponent<engine::ui::Canvas>().scaleWithScreen = false;
    for (const auto& [name, material, x] :
         {std::tuple{"plain", "", 0.0f}, std::tuple{"grey", engine::ui::kDesaturatedMaterial, 160.0f}}) {
        engine::Object* o = canvas->createChild(name);
        o->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, {x, 0}, {160, 180}, {0, 0});
        auto& image = o->addComponent<engine::ui::Image>();
        image.color = {0.9f, 0.2f, 0.1f, 1.0f};
        image.material = material;
    }
    Picture p = render(320, 180);
    ASSERT_NE(p, nullptr);
    const SDL_Color plain = pixel(p.get(), 40, 90), grey = pixel(p.get(), 240, 90);
    EXPECT_GT(plain.r, 200);
    EXPECT_LT(plain.g, 80);
    EXPECT_NEAR(grey.r, grey.g, 1);
    EXPECT_NEAR(grey.g, grey.b, 1);
    EXPECT_NEAR(grey.r, (0.299 * 0.9 + 0.587 * 0.2 + 0.114 * 0.1) * 255, 3);
}

}  // namespace

namespace {

// Each line of a wrapped, centred text sits in the middle of its rect, the short last one too.
TEST_F(OffscreenRender, WrappedLinesOfACentredTextAreEachCentred) {
    engine::Object* canvas = world_.createObject("canvas");
    canvas->addComponent<engine::ui::Canvas>().scaleWithScreen = false;
    engine::Object* o = canvas->createChild("label");
    o->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, {60, 20}, {200, 140}, {0, 0});
    auto& text = o->addComponent<engine::ui::Text>();
    text.text = "Reach level seven to unlock this mode";
    text.fontSize = 20;
    text.alignment = engine::ui::TextAlignment::Center;
    Picture p = render(320, 180);
    ASSERT_NE(p, nullptr);
    // The lines: bands of rows with lit pixels, each with its leftmost and rightmost one.
    struct Line {
        int left = 1 << 20, right = -1;
    };
    std::vector<Line> lines;
    bool inLine = false;
    for (int y = 0; y < p->h; ++y) {
        Line row;
        for (int x = 0; x < p->w; ++x)
            if (pixel(p.get(), x, y).r > 128) {
                row.left = std::min(row.left, x);
                row.right = std::max(row.right, x);
            }
        if (row.right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.push_back(row);
        inLine = true;
        lines.back().left = std::min(lines.back().left, row.left);
        lines.back().right = std::max(lines.back().right, row.right);
    }
    ASSERT_GE(lines.size(), 2u) << "the text wraps";
    for (const Line& l : lines) {
        SCOPED_TRACE(std::to_string(l.left) + ".." + std::to_string(l.right));
        EXPECT_NEAR((l.left + l.right) / 2.0, 60 + 100, 4);
    }
}

}  // namespace

namespace {

// A camera with a pixel rect (the screen's safe area) draws there; the rest of the screen stays black.
TEST_F(OffscreenRender, TheScreensCameraDrawsOnlyIntoItsPixelRect) {
    engine::Camera& cam = camera({0, 1, -5});
    cam.backgroundColor = {0, 0, 1, 1};
    cam.pixelRect = {0, 0, 160, 180};
    box({0, 1, 0}, {1, 0, 0, 1}, true);  // straight ahead: in the middle of the rect
    Picture p = render(320, 180);
    ASSERT_NE(p, nullptr);
    const SDL_Color outside = pixel(p.get(), 240, 20), sky = pixel(p.get(), 20, 20), middle = pixel(p.get(), 80, 90),
                    screenMiddle = pixel(p.get(), 160, 90);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    EXPECT_EQ(screenMiddle.r + screenMiddle.g + screenMiddle.b, 0);
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(middle.r, 200) << "the box is drawn in the middle of the rect, not of the screen";
    EXPECT_LT(middle.b, 60);
}

}  // namespace
