// Greying interface images and fitting panels and cameras to the safe area.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/sdl/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "menus/widgets/safe_area.h"
#include "menus/widgets/ui_desaturate.h"

namespace {

// Desaturate() changes the image of one object, DesaturateChilds() those of the children it is
// given by name; each is undone by its Saturate counterpart, called with the same names.
TEST(UIDesaturate, GreysTheNamedDirectChildrenOnlyAndBack) {
    engine::World world;
    engine::Object* button = world.createObject("button");
    button->addComponent<engine::ui::Image>();
    for (const char* name : {"titleBack", "bottomBar", "other"})
        button->createChild(name)->addComponent<engine::ui::Image>();
    // A grandchild that bears a listed name, to show that names are matched one level down and no
    // further.
    button->find("titleBack")->createChild("bottomBar")->addComponent<engine::ui::Image>();
    const auto material = [&](const char* path) {
        return button->find(path)->getComponent<engine::ui::Image>()->material;
    };

    UIDesaturate::Desaturate(*button);
    UIDesaturate::DesaturateChilds(*button, {"titleBack", "bottomBar"});
    EXPECT_EQ(button->getComponent<engine::ui::Image>()->material, engine::ui::kDesaturatedMaterial);
    EXPECT_EQ(material("titleBack"), engine::ui::kDesaturatedMaterial);
    EXPECT_EQ(material("bottomBar"), engine::ui::kDesaturatedMaterial);
    EXPECT_EQ(material("other"), "");
    EXPECT_EQ(material("titleBack/bottomBar"), "") << "deeper descendants are not visited";

    UIDesaturate::Saturate(*button);
    UIDesaturate::SaturateChilds(*button, {"titleBack", "bottomBar"});
    EXPECT_EQ(button->getComponent<engine::ui::Image>()->material, "");
    EXPECT_EQ(material("bottomBar"), "");
}

// The scales say how much of the safe area's inset each edge takes: 0 keeps the edge at the border
// of the screen, 1 moves it all the way in. scaleMin acts on the left and lower y anchors,
// scaleMax on the opposite ones.
struct SafeAreaCase {
    const char* name;
    engine::ui::Rect area;
    glm::vec2 scaleMin, scaleMax, anchorMin, anchorMax;
};

TEST(CanvasSafeArea, AnchorsFollowTheSafeAreaByItsScales) {
    // On a screen of 2000 by 1000 an inset of 100 in x moves an anchor by 100 / 2000 = 0.05. In
    // the third case the area ends at 1900, so the right anchor is 0.95, while scaleMin.x = 0
    // keeps the left at 0. In the last, 50 / 1000 = 0.05 again; unclamped scales of 2 and 3 would
    // give 0.1 and 0.85.
    const SafeAreaCase cases[] = {
        {"full screen", {0, 0, 2000, 1000}, {1, 1}, {1, 1}, {0, 0}, {1, 1}},
        {"notch on the left", {100, 0, 1900, 1000}, {1, 1}, {1, 1}, {0.05f, 0}, {1, 1}},
        {"both sides, left kept", {100, 0, 1800, 1000}, {0, 1}, {1, 1}, {0, 0}, {0.95f, 1}},
        {"scale above 1 counts as 1", {0, 50, 2000, 900}, {2, 2}, {1, 3}, {0, 0.05f}, {1, 0.95f}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::RectTransform panel;
        CanvasSafeArea::fit(panel, c.area, {2000, 1000}, c.scaleMin, c.scaleMax);
        EXPECT_NEAR(panel.anchorMin.x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(panel.anchorMin.y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(panel.anchorMax.x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(panel.anchorMax.y, c.anchorMax.y, 1e-5f);
    }
}

TEST(CanvasSafeArea, RefitsOnTheFrameAfterTheSafeAreaChangesAndOnlyThen) {
    engine::World world;
    engine::Screen::current() = {2000, 1000, 0, 0, 2000, 1000};
    engine::Object* canvas = world.createObject("canvas");
    // Turned off so that the panel's own component is what fits it, and the inset is not applied
    // by the canvas as well.
    canvas->addComponent<engine::ui::Canvas>().applySafeArea = false;
    engine::Object* panel = canvas->createChild("panel");
    auto& rect = panel->addComponent<engine::ui::RectTransform>();
    panel->addComponent<CanvasSafeArea>();
    world.frame(1 / 60.0f);
    EXPECT_EQ(rect.anchorMin, glm::vec2(0, 0));
    // A marker that no safe area here would produce: a refit on the next frame would overwrite it.
    rect.anchorMin = {0.3f, 0.3f};  // left alone while the safe area stays
    world.frame(1 / 60.0f);
    EXPECT_EQ(rect.anchorMin, glm::vec2(0.3f, 0.3f));
    // The safe area now runs from 100 to 1900 of 2000, hence anchors of 0.05 and 0.95.
    engine::Screen::current() = {2000, 1000, 100, 0, 1800, 1000};  // the device turned
    world.frame(1 / 60.0f);
    EXPECT_NEAR(rect.anchorMin.x, 0.05f, 1e-5f);
    EXPECT_NEAR(rect.anchorMax.x, 0.95f, 1e-5f);
    // The screen is shared by the whole process, so it goes back to its defaults for the tests
    // that follow.
    engine::Screen::current() = {};
}

TEST(CameraSafeArea, TheCameraDrawsIntoTheSafeArea) {
    const struct {
        engine::Screen screen;
        glm::ivec4 rect;
    } cases[] = {{{2000, 1000, 80, 0, 1840, 1000}, {80, 0, 1840, 1000}},
                 {{1280, 720, 0, 0, 1280, 720}, {0, 0, 0, 0}}};  // the whole screen, whatever its size
    for (const auto& c : cases) {
        // A new world for each case, so the component meets that case's screen on its first frame.
        engine::World world;
        engine::Screen::current() = c.screen;
        engine::Object* o = world.createObject("camera");
        auto& cam = o->addComponent<engine::Camera>();
        o->addComponent<CameraSafeArea>();
        world.frame(1 / 60.0f);
        EXPECT_EQ(cam.pixelRect, c.rect) << c.screen.safeX;
    }
    engine::Screen::current() = {};
}

TEST(WindowSize, ARequestLargerThanTheDisplayShrinksKeepingItsShape) {
    // The tighter side sets the scale for both. 2560 x 1080 is held by the width: 1920 / 2560 =
    // 0.75 and 1080 * 0.75 = 810. 1600 x 1200 is held by the height: 1600 * 728 / 1200 = 970.67,
    // cut to 970. A request that fits is not enlarged, and a usable size of 0 x 0 leaves it as it
    // is.
    const struct {
        int w, h, usableW, usableH, fitW, fitH;
    } cases[] = {{1280, 720, 1920, 1050, 1280, 720},
                 {2560, 1080, 1920, 1050, 1920, 810},
                 {1600, 1200, 1366, 728, 970, 728},
                 {800, 600, 0, 0, 800, 600}};
    for (const auto& c : cases) {
        // fitWindowSize() changes its first two arguments in place, so it works on copies and the
        // request stays whole for the failure message.
        int w = c.w, h = c.h;
        engine::fitWindowSize(w, h, c.usableW, c.usableH);
        EXPECT_EQ(w, c.fitW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.fitH) << c.w << "x" << c.h;
    }
}

}  // namespace
