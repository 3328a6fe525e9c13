/*
 * Feeds presses, moves and releases by pointer id straight into an EventSystem and checks which
 * handlers hear of them. Positions are screen pixels, which equal layout units on the default
 * screen that UiWorld sets. A press picks the target; the moves that follow become a drag if
 * something there takes drags, and otherwise the release may become a click. The last test leaves
 * pointers aside and checks the rectangles and alpha that walk and screenRect work out.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/walk.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

// A game widget that wants press, release and drag (like an on-screen steering wheel).
struct Wheel : engine::Component, PointerHandler {
    // Callbacks in the order they arrive, so a test can check the sequence as well as the count.
    std::vector<std::string> log;
    glm::vec2 dragged{0.0f};
    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEvent&) override { log.emplace_back("down"); }
    void onPointerUp(const PointerEvent&) override { log.emplace_back("up"); }
    void onPointerClick(const PointerEvent&) override { log.emplace_back("click"); }
    void onBeginDrag(const PointerEvent&) override { log.emplace_back("begin"); }
    void onDrag(const PointerEvent& e) override {
        log.emplace_back("drag");
        // Summing the deltas shows whether movement was lost or counted twice on the way.
        dragged += e.delta;
    }
    void onEndDrag(const PointerEvent&) override { log.emplace_back("end"); }
};

TEST(UiPointer, DragDeliversPixelDeltasFromThePress) {
    UiWorld ui;
    // Covers x 0 to 300 and y 400 to 700, so the press at (100, 500) is inside and (400, 480) is
    // outside.
    auto& wheel = UiWorld::element(ui.root, "wheel", {0, 400}, {300, 300})->addComponent<Wheel>();
    EventSystem events(ui.world);
    events.pointerDown(3, {100, 500});
    events.pointerMove(3, {102, 500});  // under the threshold: no drag yet
    EXPECT_EQ(wheel.dragged, glm::vec2(0, 0));
    events.pointerMove(3, {130, 500});
    EXPECT_EQ(wheel.dragged, glm::vec2(30, 0));  // nothing lost below the threshold
    events.pointerMove(3, {130, 480});
    events.pointerMove(3, {400, 480});  // off the widget: the drag goes on
    events.pointerUp(3, {400, 480});
    // 30 from the first drag, then (0, -20), then (270, 0) make (300, -20), the whole way from
    // press to release.
    EXPECT_EQ(wheel.dragged, glm::vec2(300, -20));
    // The move that crosses the threshold gives both "begin" and "drag", the 2-pixel move gives
    // nothing, and a press that became a drag ends without "click".
    EXPECT_EQ(wheel.log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "end", "up"}));
}

TEST(UiPointer, ClickNeedsReleaseOverTheSameButton) {
    UiWorld ui;
    int a = 0, b = 0;
    UiWorld::button(ui.root, "a", {0, 0}, {100, 100}, &a);
    UiWorld::button(ui.root, "b", {200, 0}, {100, 100}, &b);
    EventSystem events(ui.world);
    events.pointerDown(0, {50, 50});
    // Pressed on a, released over b: neither may count it. If the release alone decided, b would
    // end at 2.
    events.pointerUp(0, {250, 50});
    events.pointerDown(0, {250, 50});
    events.pointerMove(0, {270, 60});  // a button takes no drags: still a click
    events.pointerUp(0, {270, 60});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(UiPointer, DraggingAScrollViewScrollsInsteadOfClicking) {
    UiWorld ui;
    auto* list = UiWorld::element(ui.root, "list", {100, 100}, {200, 200});
    list->addComponent<Image>();
    auto& scroll = list->addComponent<ScrollView>();
    // 500 high in a view 200 high, which leaves an overhang of 300 to scroll through.
    auto* content = UiWorld::element(list, "content", {0, 0}, {200, 500});
    int clicks = 0;
    UiWorld::button(content, "item", {0, 0}, {200, 50}, &clicks);
    EventSystem events(ui.world);

    events.pointerDown(0, {150, 120});
    events.pointerMove(0, {150, 60});
    // The content has followed the pointer up by 60, so the item now spans y 40 to 90 and the
    // release is still within its rectangle. It is the drag that must stop the click.
    events.pointerUp(0, {150, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scroll.contentOffset, glm::vec2(0, 60));
    EXPECT_EQ(screenRect(*content).y, 40.0f);

    scroll.setContentOffset({0, 1000});  // kept within the overhang
    EXPECT_EQ(scroll.contentOffset, glm::vec2(0, 300));
    // Back at offset 0 the item spans y 100 to 150 again, under the press at y 120.
    scroll.setContentOffset({0, 0});
    events.pointerDown(0, {150, 120});
    events.pointerUp(0, {150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, HandlerDestroyedDuringAPressIsLeftAlone) {
    UiWorld ui;
    int clicks = 0;
    auto& b = UiWorld::button(ui.root, "b", {0, 0}, {100, 100}, &clicks);
    EventSystem events(ui.world);
    events.pointerDown(0, {50, 50});
    // The press is still open here, so the event system must cope with its target vanishing before
    // the move and the release.
    b.object().destroy();
    ui.world.frame(1.0f / 60);
    events.pointerMove(0, {60, 60});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 0);
}

TEST(UiPointer, RectsScaleWithTheScreenAndAlphaMultipliesDown) {
    UiWorld ui;
    // Must follow the UiWorld constructor, which resets the screen. Twice 1280x720 gives a scale
    // of 2, so the 200x100 panel becomes 400x200 and its inset of (20, 10) becomes (40, 20).
    engine::Screen::current() = {2560, 1440, 0, 0, 2560, 1440};
    auto* panel = ui.root->createChild("panel");
    auto& rt = panel->addComponent<RectTransform>();
    rt.setAnchored({1, 1}, {-20, -10}, {200, 100}, {1, 1});  // bottom-right corner, inset
    panel->addComponent<CanvasGroup>().alpha = 0.5f;
    auto* icon = panel->createChild("icon");
    icon->addComponent<CanvasGroup>().alpha = 0.5f;
    icon->addComponent<Image>();
    EXPECT_EQ(screenRect(*panel), (Rect{2560 - 40 - 400, 1440 - 20 - 200, 400, 200}));
    EXPECT_EQ(screenRect(*icon), screenRect(*panel));  // no rect: fills its parent
    const auto elements = walk(ui.world);
    // The canvas root, the panel and the icon, with parents before their children. The icon's
    // alpha is its own 0.5 times the panel's 0.5.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[2].object, icon);
    EXPECT_FLOAT_EQ(elements[2].alpha, 0.25f);
    engine::Screen::current() = {};
}

}  // namespace
