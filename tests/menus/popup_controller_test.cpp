#include <gtest/gtest.h>

#include "core/game_colors.h"
#include "engine/core/world.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"

namespace {

struct PopupFixture : ::testing::Test {
    engine::World world;
    PopupController& popup = PopupController::create(world);
    PopupFixture() { world.frame(1 / 60.0f); }
};

TEST_F(PopupFixture, ButtonsShowTheirColoursAndTheBoxOpensAtTheEndOfTheFrame) {
    PopupController::display("title", "message");
    PopupController::addButton("A", nullptr, PopupButtonColor::GRAY);
    PopupController::addButton("B", nullptr, PopupButtonColor::YELLOW);
    EXPECT_FALSE(PopupController::isOpen());
    world.frame(1 / 60.0f);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popup.titleLabel->text, "title");
    ASSERT_EQ(popup.activeButtons.size(), 2u);
    EXPECT_EQ(popup.activeButtons[0].buttonLabel->text, "A");
    EXPECT_EQ(popup.activeButtons[0].buttonSprite->sprite, popup.graySprite);
    EXPECT_EQ(popup.activeButtons[0].buttonLabel->color, GameColors::popupButtonGray);
    EXPECT_EQ(popup.activeButtons[1].buttonSprite->sprite, popup.yellowSprite);
    EXPECT_EQ(popup.activeButtons[1].buttonLabel->color, GameColors::popupButtonYellow);
}

TEST_F(PopupFixture, AnActionRunsAfterTheBoxClosedAndMayAskAgain) {
    bool closedFirst = false;
    int followUps = 0;
    PopupController::display("first", "");
    PopupController::addButton("yes", [&] {
        closedFirst = !PopupController::isOpen();
        PopupController::display("second", "");
        PopupController::addButton("ok", [&] { ++followUps; }, PopupButtonColor::YELLOW);
    }, PopupButtonColor::YELLOW);
    world.frame(1 / 60.0f);
    engine::ui::click(world, "Popup/container/buttons/button0");
    EXPECT_TRUE(closedFirst);
    world.frame(1 / 60.0f);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popup.titleLabel->text, "second");
    ASSERT_EQ(popup.activeButtons.size(), 1u);
    EXPECT_EQ(popup.activeButtons[0].buttonLabel->text, "ok");

    // The recycled button runs only the new question's action.
    popup.activeButtons[0].gameObject->getComponent<engine::ui::Button>()->onClick.raise();
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_TRUE(popup.activeButtons.empty());
    EXPECT_EQ(popup.usableButtons.size(), 2u);
}

}  // namespace
