// The garage's orbit camera on the garage as the menu scene builds it: a drag turns the view
// and coasts, a pinch (two fingers, or the mouse wheel through the window's input) zooms, the
// pitch stays within its bounds, and a drag of an item list leaves the camera coasting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/scene/render_settings.h"
#include "engine/sdl/input_reader.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/walk.h"
#include "garage_fixture.h"
#include "riding/garage_camera_controller.h"
#include "support/surface_pixel.h"

namespace {

// Feeds made-up touches, wheel events and velocities to the garage's orbit camera and checks yaw,
// pitch and distance after whole frames. touch() marks a finger as moved when its delta is not
// zero, and frameWith() shows fingers to the camera for a single frame. Wheel tests go through an
// InputReader, whose snapshot has to be passed on before each frame. The pitch cases skip input
// and call orbit() directly, and the last test compares rendered pictures.
engine::Touch touch(int id, glm::vec2 at, glm::vec2 delta = {0, 0}) {
    return {id, at, delta, delta == glm::vec2(0.0f) ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved};
}

class GarageCamera : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // No coins and one bike owned: {0} is a list holding index 0, not an empty list.
        start(0, {0});
        garage->display();
        orbit = GarageCameraController::instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use orbit
        // without checking it.
        ASSERT_NE(orbit, nullptr);
        frames();
    }
    void TearDown() override {
        // Input and the dragging flag are static and would survive into the next test, for
        // instance when an assertion ends a test in the middle of a drag.
        engine::Input::reset();
        GarageController::isScrollerDragging = false;
        GarageFixture::TearDown();
    }
    void frameWith(std::vector<engine::Touch> touches) {
        engine::InputState s;
        s.touches = std::move(touches);
        engine::Input::set(s);
        frames();
        // Clearing the input means that a following plain frames() call is seen as the finger
        // having lifted.
        engine::Input::set({});
    }
    float yaw() const { return orbit->transform().localEulerAngles.y; }
    float pitch() const { return orbit->transform().localEulerAngles.x; }

    GarageCameraController* orbit = nullptr;
};

TEST_F(GarageCamera, ASwipeKeepsTurningAfterTheFingerLiftsAndSlowsDown) {
    for (int i = 0; i < 5; ++i) frameWith({touch(0, {600.0f + 40.0f * static_cast<float>(i), 300}, {40, 0})});
    float last = yaw();
    // Larger than any real step, so the first comparison passes and the later ones compare
    // neighbouring frames.
    float lastStep = 1e9f;
    for (int i = 0; i < 20; ++i) {
        frames();
        const float step = yaw() - last;
        EXPECT_GT(step, 0) << "still turning " << i << " frames after the lift";
        EXPECT_LT(step, lastStep) << "slowing down";
        last = yaw();
        lastStep = step;
    }
}

TEST_F(GarageCamera, ThePinchsFirstFrameOnlyRecordsTheFingers) {
    const float before = orbit->targetDistance;
    frameWith({touch(0, {400, 300}), touch(1, {600, 300})});  // 200 apart
    EXPECT_FLOAT_EQ(orbit->targetDistance, before) << "no zoom on the first frame";
    EXPECT_FLOAT_EQ(orbit->_pinchDist, 200);
    frameWith({touch(0, {400, 300}), touch(1, {560, 300})});  // closer together: further away
    // The fingers went from 200 to 160 apart, so the 40 lost are added to the distance, scaled by
    // 0.01 and the zoom speed. Neither touch has a delta: the zoom comes from the positions alone.
    EXPECT_FLOAT_EQ(orbit->targetDistance, before + 40 * 0.01f * orbit->cursorSpeed.z);
    // A frame without fingers sets the stored distance back to 0, so the next pinch starts by
    // recording again.
    frames();  // lifted
    EXPECT_EQ(orbit->_pinchDist, 0);
}

TEST_F(GarageCamera, TheMouseWheelPinchesThroughTheWindowsInput) {
    engine::InputReader reader;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;  // away from the player: closer to the bike
    const float before = orbit->targetDistance;
    reader.handle(wheel, 720);
    engine::Input::set(reader.snapshot());
    frames();
    EXPECT_FLOAT_EQ(orbit->targetDistance, before) << "the first frame of the pinch only records";
    for (int i = 0; i < 3; ++i) {
        // The reader plays the wheel as fingers moving over several frames, so a new snapshot is
        // needed each time; repeating an old one would hold the fingers still.
        engine::Input::set(reader.snapshot());
        frames();
    }
    EXPECT_LT(orbit->targetDistance, before);
    const float zoomed = orbit->targetDistance;
    for (int i = 0; i < 30; ++i) {
        engine::Input::set(reader.snapshot());
        frames();
    }
    EXPECT_FLOAT_EQ(orbit->targetDistance, zoomed) << "the wheel's fingers lift once it rests";
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // distance follows targetDistance gradually, hence the tolerance after the 30 frames above.
    EXPECT_NEAR(orbit->distance, zoomed, 0.01f) << "the camera has moved in";
}

// One orbit step from a given pitch. A fixed step is 1/60 s, so 60 degrees per second moves the
// pitch by 1 degree: 30 becomes 31. The limits 0 and 60 are themselves excluded: 59 + 1 = 60 is
// refused and the pitch stays at 59, while 1.5 - 1 = 0.5 is accepted.
struct PitchCase {
    const char* what;
    float pitch;
    float velocity;  // degrees per second
    float expected;
    // gtest finds this by its name and signature and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.what; }
};

class PitchBounds : public GarageCamera, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchBounds, AStepThatWouldLeaveTheBoundsIsDroppedWhole) {
    const PitchCase& c = GetParam();
    orbit->transform().localEulerAngles.x = c.pitch;
    orbit->cursorVelocity = {0, c.velocity, 0};
    // Without damping the whole velocity counts in this step, which keeps the expected values
    // exact.
    orbit->dampening = {0, 0};
    orbit->orbit(engine::Time::fixedStep);
    EXPECT_FLOAT_EQ(pitch(), c.expected);
}

// The last argument turns what into the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Steps, PitchBounds,
                         ::testing::Values(PitchCase{"InsideIsTaken", 30, 60, 31},
                                           PitchCase{"PastTheTopIsDroppedNotClamped", 59.5f, 60, 59.5f},
                                           PitchCase{"ReachingTheTopIsDropped", 59, 60, 59},
                                           PitchCase{"PastTheBottomIsDropped", 0.5f, -60, 0.5f},
                                           PitchCase{"ReachingTheBottomIsDropped", 1, -60, 1},
                                           PitchCase{"DownInsideIsTaken", 1.5f, -60, 0.5f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(GarageCamera, WhileAnItemListIsDraggedTouchesDoNotTurnButTheViewCoasts) {
    for (int i = 0; i < 3; ++i) frameWith({touch(0, {600, 300}, {40, 0})});
    click("tabs/colorsTab");
    engine::Object* list = engine::ui::find(*world->find("GarageScreen"), "container/colorsTabContainer/list");
    ASSERT_NE(list, nullptr);
    // Two separate paths are used: these pointer events reach the interface and raise the dragging
    // flag, while frameWith() sets the touches that the camera reads.
    engine::ui::EventSystem pointers(*world);
    const glm::vec2 at = engine::ui::screenRect(*list).center();
    pointers.pointerDown(0, at);
    pointers.pointerMove(0, at + glm::vec2(60, 0));
    ASSERT_TRUE(GarageController::isScrollerDragging);

    const float velocity = orbit->cursorVelocity.x;
    const float before = yaw();
    frameWith({touch(0, {660, 300}, {-300, 0})});  // a hard swipe the other way, on the list
    EXPECT_GT(yaw(), before) << "still coasting the first way";
    EXPECT_LT(orbit->cursorVelocity.x, velocity) << "damping goes on";
    // A swipe of -300 against the earlier 40 a frame would have turned the velocity negative had
    // the camera taken it.
    EXPECT_GT(orbit->cursorVelocity.x, 0) << "the list's swipe did not reach the camera";
    pointers.pointerUp(0, at + glm::vec2(60, 0));
    EXPECT_FALSE(GarageController::isScrollerDragging);
}

// What the player sees before and after turning the view with a drag and zooming in with
// the wheel: the bike seen from another side, and bigger. LANESPLIT_PICTURES keeps the pictures.
TEST_F(GarageCamera, ADragAndAWheelZoomShowTheBikeFromElsewhereAndCloser) {
    engine::SceneRenderer renderer;
    // Pixels that differ from the wall and floor behind the bike in the middle of the picture.
    const auto draw = [&](const char* name) {
        engine::RenderSettings::current() = {};
        engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
        engine::OffscreenSurface surface(1280, 720);
        renderer.draw(surface.renderer(), 1280, 720, *world, 0.0f);
        // SDL batches its drawing, so the commands must be carried out before the surface's memory
        // is read.
        SDL_RenderFlush(surface.renderer());
        if (const char* keep = std::getenv("LANESPLIT_PICTURES")) {
            EXPECT_TRUE(surface.savePng(std::filesystem::path(keep) / name));
        }
        const SDL_Surface* s = surface.surface();
        std::vector<Uint8> pixels(static_cast<const Uint8*>(s->pixels), test::pixelBytes(*s, 0, s->h));
        // A copy of the whole picture, since the surface is destroyed when the lambda returns.
        return pixels;
    };
    frames(30);  // the camera settles where the scene put it
    const std::vector<Uint8> before = draw("garage_camera_before.png");
    for (int i = 0; i < 8; ++i) frameWith({touch(0, {400.0f + 60.0f * static_cast<float>(i), 300}, {60, -4})});
    engine::InputReader reader;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 3;
    reader.handle(wheel, 720);
    // A second and a half at the fixed step, time for the wheel's fingers to lift and the distance
    // to settle.
    for (int i = 0; i < 90; ++i) {
        engine::Input::set(reader.snapshot());
        frames();
    }
    engine::Input::set({});
    EXPECT_LT(orbit->distance, 4.8f - 0.5f) << "zoomed in";
    EXPECT_GT(yaw(), 215 + 20) << "turned round the bike";
    const std::vector<Uint8> after = draw("garage_camera_after_drag_and_zoom.png");
    std::size_t changed = 0;
    // Compares one byte per four-byte pixel, so a pixel that differs just in its other bytes is
    // not counted. At 1280 x 720 without row padding the threshold is 921,600 / 20 = 46,080
    // pixels.
    for (std::size_t i = 0; i < before.size(); i += 4) changed += before[i] != after[i];
    EXPECT_GT(changed, before.size() / 4 / 20) << "the view moved";
}

}  // namespace
