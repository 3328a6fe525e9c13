#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/lookup.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

TEST(UiClick, PathReachesTheRightButton) {
    UiWorld ui;
    auto* buttons = UiWorld::element(ui.root, "buttons", {0, 0}, {1280, 720});
    int buy = 0, sell = 0;
    UiWorld::button(buttons, "buy", {10, 10}, {100, 40}, &buy);
    auto& sellButton = UiWorld::button(buttons, "sell", {10, 60}, {100, 40}, &sell);
    click(ui.world, "menu/buttons/buy");
    EXPECT_EQ(buy, 1);
    EXPECT_EQ(sell, 0);
    EXPECT_EQ(get<Button>(*ui.root, "buttons/sell"), &sellButton);
    EXPECT_EQ(get<Button>(*ui.root, "buttons/none"), nullptr);
}

TEST(UiClick, PointerPassesThroughAGroupThatDoesNotBlockRaycasts) {
    UiWorld ui;
    int back = 0, front = 0;
    UiWorld::button(ui.root, "back", {100, 100}, {200, 100}, &back);
    auto* overlay = UiWorld::element(ui.root, "overlay", {0, 0}, {1280, 720});
    overlay->addComponent<CanvasGroup>().blocksRaycasts = false;
    UiWorld::button(overlay, "front", {100, 100}, {200, 100}, &front);

    EventSystem events(ui.world);
    events.pointerDown(0, {150, 150});
    events.pointerUp(0, {150, 150});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 0);
    EXPECT_THROW(click(ui.world, "menu/overlay/front"), std::runtime_error);
    EXPECT_EQ(front, 0);

    // Blocking again, the front button takes the press and the back one gets nothing more.
    overlay->getComponent<CanvasGroup>()->blocksRaycasts = true;
    events.pointerDown(0, {150, 150});
    events.pointerUp(0, {150, 150});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST(UiClick, DisabledButtonOnTopBlocksButGetsNothing) {
    UiWorld ui;
    int back = 0, front = 0;
    UiWorld::button(ui.root, "back", {100, 100}, {200, 100}, &back);
    UiWorld::button(ui.root, "front", {100, 100}, {200, 100}, &front).isInteractable = false;
    EventSystem events(ui.world);
    events.pointerDown(0, {150, 150});
    events.pointerUp(0, {150, 150});
    EXPECT_EQ(back + front, 0);
}

TEST(UiClick, UnreachableElementsFailClearlyNamingThePath) {
    UiWorld ui;
    int n = 0;
    auto* panel = UiWorld::element(ui.root, "panel", {0, 0}, {640, 360});
    UiWorld::button(panel, "ok", {0, 0}, {100, 40}, &n);
    UiWorld::button(panel, "hidden", {0, 50}, {100, 40}, &n).object().setActive(false);
    UiWorld::button(panel, "off", {0, 100}, {100, 40}, &n).isInteractable = false;
    UiWorld::element(panel, "label", {0, 150}, {100, 40})->addComponent<Text>();
    auto* locked = UiWorld::element(ui.root, "locked", {0, 0}, {640, 360});
    locked->addComponent<CanvasGroup>().interactable = false;
    UiWorld::button(locked, "buy", {0, 0}, {100, 40}, &n);
    auto* closed = UiWorld::element(ui.root, "closed", {0, 0}, {640, 360});
    UiWorld::button(closed, "buy", {0, 0}, {100, 40}, &n);
    closed->setActive(false);

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"store/buttons/buy", "no root object 'store'"},
        {"menu/panel/buy", "no element 'buy' under 'menu/panel'"},
        {"menu/nothing/ok", "no element 'nothing' under 'menu'"},
        {"menu/panel/hidden", "is inactive"},
        {"menu/closed/buy", "inside inactive 'menu/closed'"},
        {"menu/panel/off", "is not interactable"},
        {"menu/locked/buy", "is not interactable"},
        {"menu/panel/label", "has no clickable component"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        try {
            click(ui.world, path);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("\"" + path + "\""), std::string::npos) << what;
            EXPECT_NE(what.find(reason), std::string::npos) << what;
        }
    }
    EXPECT_EQ(n, 0);
}

}  // namespace
