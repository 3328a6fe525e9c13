// The tutorial spotlight on the menu scene as the game builds it: where its box and arrow go,
// how its circle shrinks, and taps through the real pointer events.
#include <gtest/gtest.h>

#include "career/rewards/daily_login_bonus_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menu_scene_fixture.h"
#include "menus/widgets/highlight_controller.h"

namespace {

// Gives the menu scene a target to point at and a finger to tap with. `clicks` counts what reaches
// the target's button, so a swallowed tap shows as an unchanged count.
struct Highlight : MenuSceneTest {
    int clicks = 0;
    // A button of its own canvas, centred on that screen pixel.
    engine::ui::Image& buttonAt(glm::vec2 pixel) {
        // The tests find this canvas by its name to destroy it, so one must be gone before the
        // next is made.
        engine::Object* canvas = world.createObject("TargetCanvas");
        // Without scaling, one canvas unit is one screen pixel, and the pixel asked for can be
        // used as the position unchanged.
        canvas->addComponent<engine::ui::Canvas>().scaleWithScreen = false;
        engine::Object* b = canvas->createChild("target");
        b->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, pixel, {40, 40});
        auto& image = b->addComponent<engine::ui::Image>();
        b->addComponent<engine::ui::Button>().onClick.add([this] { ++clicks; });
        return image;
    }
    HighlightController& spot() { return *HighlightController::instance(); }
    float radius() { return spot().maskMaterial->floats.at("_Radius"); }
    void tap(glm::vec2 at) {
        // A new event system for each tap carries no pointer state over from the last. Down and up
        // share pointer 0 and the same spot, which makes them a click.
        engine::ui::EventSystem pointers(world);
        pointers.pointerDown(0, at);
        pointers.pointerUp(0, at);
    }
};

TEST_F(Highlight, TheBoxSitsOffTheCircleTowardsTheCentreWithTheArrowOfItsQuarter) {
    engine::Screen::current() = {1920, 1080, 0, 0, 1920, 1080};
    knownPlayer();
    openMenu();
    // The pivot is the corner of the box that faces the target. For a target at the top right the
    // box hangs from its own top right corner, {1, 0}, moved 160 left and 93 down. The centre case
    // settles the ties: 960 is not right of 960 and 540 not above 540, so it counts as left and
    // below.
    const struct {
        const char* name;
        glm::vec2 at;
        engine::Object* HighlightController::*arrow;
        glm::vec2 pivot;     // our panels count y down from the top
        glm::vec2 position;  // from the target
    } cases[] = {
        {"top right", {1800, 100}, &HighlightController::arrowTRGO, {1, 0}, {-160, 93}},
        {"bottom right", {1800, 1000}, &HighlightController::arrowBRGO, {1, 1}, {-160, -93}},
        {"top left", {100, 100}, &HighlightController::arrowTLGO, {0, 0}, {160, 93}},
        {"centre, left and not above", {960, 540}, &HighlightController::arrowBLGO, {0, 1}, {160, -93}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HighlightController::show(&buttonAt(c.at), 50, "Quests", "Complete quests");
        frames(1);
        EXPECT_TRUE(HighlightController::isOpen());
        EXPECT_FALSE(spot().boxGO->activeSelf()) << "the box waits for the circle";
        // All four are checked, since an arrow left on from the previous case would point the
        // wrong way.
        for (engine::Object* a : {spot().arrowTLGO, spot().arrowTRGO, spot().arrowBLGO, spot().arrowBRGO})
            EXPECT_EQ(a->activeSelf(), a == spot().*c.arrow) << a->name;
        EXPECT_EQ(spot().box->pivot, c.pivot);
        EXPECT_EQ(spot().box->anchoredPosition, c.position);
        // The mask works in a square as wide as the screen: 1080 rows centred in 1920 leave (1920
        // - 1080) / 2 = 420 above them. The target {1800, 100} becomes 1800 / 1920 = 0.9375 and
        // 520 / 1920, about 0.271.
        EXPECT_EQ(spot().maskMaterial->colors.at("_Center"), glm::vec4(c.at.x / 1920, (c.at.y + 420) / 1920, 0, 0));
        frames(40);
        // The divisor is 720 although this screen is 1080 high, so the radius is not given in
        // screen pixels.
        EXPECT_FLOAT_EQ(radius(), 50.0f / 720.0f);
        EXPECT_TRUE(spot().boxGO->activeSelf());
        EXPECT_EQ(spot().title->text, "Quests");
        const engine::ui::Rect box = engine::ui::screenRect(*spot().boxGO);
        const bool right = c.at.x > 960, above = c.at.y < 540;
        // Comparing two booleans checks both directions: a target on the right needs the box
        // centre to its left, and any other target must not have it there.
        EXPECT_EQ(box.center().x < c.at.x, right) << "the box lies towards the centre";
        EXPECT_EQ(box.center().y > c.at.y, above);
        spot().hide();
        world.find("TargetCanvas")->destroy();
        frames(1);
    }
}

TEST_F(Highlight, TheCircleShrinksFromTheWholeScreenOntoTheTarget) {
    knownPlayer();
    openMenu();
    HighlightController::show(&buttonAt({300, 300}), 60, "t", "d");
    frames(1);
    float last = radius();
    // One frame in, the circle has barely begun to shrink; the tolerance leaves room for that
    // first step.
    EXPECT_NEAR(last, 2.0f, 0.3f);
    for (int i = 0; i < 40; ++i) {
        frames(1);
        // Equal is allowed, because the radius stands still once it has reached the target's size.
        EXPECT_LE(radius(), last);
        last = radius();
    }
    EXPECT_FLOAT_EQ(last, 60.0f / 720.0f);
}

TEST_F(Highlight, ATapInsideTheRadiusClicksTheTargetAndOneOnTheEdgeIsSwallowed) {
    knownPlayer();
    openMenu();
    // A tap passes only when it is strictly closer than the radius of 50, so 49 clicks and 50 does
    // not. The button is 40 by 40 and reaches just 20 from its centre: the tap at 49 misses it,
    // and the click can only come from the spotlight handing it on.
    const struct {
        float distance;
        bool through;
    } cases[] = {{49, true}, {50, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        clicks = 0;
        const glm::vec2 at{640, 300};
        HighlightController::show(&buttonAt(at), 50, "t", "d");
        frames(2);  // still shrinking: the overlay already takes taps
        tap(at + glm::vec2(0, c.distance));
        EXPECT_EQ(clicks, c.through ? 1 : 0);
        // A tap that passes through also closes the spotlight; a swallowed one leaves it up.
        EXPECT_EQ(HighlightController::isOpen(), !c.through);
        spot().hide();
        const int before = clicks;
        // With the spotlight hidden the tap lands on the button directly, whichever way the case
        // above went.
        tap(at);
        EXPECT_EQ(clicks, before + 1) << "closed, the spotlight takes no taps";
        world.find("TargetCanvas")->destroy();
        frames(1);
    }
}

TEST_F(Highlight, TheQuestsSpotlightOpensTheLoginCalendarForThePlayer) {
    knownPlayer();
    prefs().setInt("launchCount", 20);
    openMenu();
    frames(10);
    ASSERT_TRUE(HighlightController::isOpen()) << "the quests have not been pointed out for ten days";
    // The calendar has to be closed first, or the last expectation would be met without the tap on
    // the icon.
    if (DailyLoginBonusController::isOpen()) DailyLoginBonusController::instance()->hide();  // queued beside it
    frames(40);
    ASSERT_FALSE(DailyLoginBonusController::isOpen());
    // Taken from the icon's own rectangle, so the tap follows the layout. The miss below lands
    // about 283 pixels away, clear of the circle.
    const glm::vec2 icon = engine::ui::screenRect(*world.find("MainMenu/container/icons/dailyLogin")).center();
    tap(icon + glm::vec2(200, 200));
    EXPECT_TRUE(HighlightController::isOpen()) << "a tap elsewhere is swallowed";
    tap(icon);
    frames(2);
    EXPECT_FALSE(HighlightController::isOpen());
    EXPECT_TRUE(DailyLoginBonusController::isOpen());
}

}  // namespace
