/*
 * Drives the message box alone in a bare world, without the menu scene, one frame at a time.
 * display and addButton are class-wide calls that only gather a question, and the box opens at the
 * end of the next frame, so a test runs a frame before it looks. The box has two buttons, which
 * move from usableButtons to activeButtons while in use and back when it closes. A click closes
 * the box first and then runs the button's action, which may therefore ask the next question.
 */
#include <gtest/gtest.h>

#include "core/game_colors.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"

namespace {

struct PopupFixture : ::testing::Test {
    engine::World world;
    // Initialised after world because members are built in the order of declaration, and create
    // needs the world.
    PopupController& popup = PopupController::create(world);
    PopupFixture() { world.frame(1 / 60.0f); }
};

TEST_F(PopupFixture, ButtonsShowTheirColoursAndTheBoxOpensAtTheEndOfTheFrame) {
    PopupController::display("title", "message");
    PopupController::addButton("A", nullptr, PopupButtonColor::GRAY);
    PopupController::addButton("B", nullptr, PopupButtonColor::YELLOW);
    // The delay lets the addButton calls that follow display still belong to the same box.
    EXPECT_FALSE(PopupController::isOpen());
    world.frame(1 / 60.0f);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popup.titleLabel->text, "title");
    ASSERT_EQ(popup.activeButtons.size(), 2u);
    EXPECT_EQ(popup.activeButtons[0].buttonLabel->text, "A");
    // The colour argument decides both the button's sprite and its label colour, so the two are
    // checked together.
    EXPECT_EQ(popup.activeButtons[0].buttonSprite->sprite, popup.graySprite);
    EXPECT_EQ(popup.activeButtons[0].buttonLabel->color, GameColors::popupButtonGray);
    EXPECT_EQ(popup.activeButtons[1].buttonSprite->sprite, popup.yellowSprite);
    EXPECT_EQ(popup.activeButtons[1].buttonLabel->color, GameColors::popupButtonYellow);
}

TEST_F(PopupFixture, AnActionRunsAfterTheBoxClosedAndMayAskAgain) {
    bool closedFirst = false;
    int followUps = 0;
    PopupController::display("first", "");
    PopupController::addButton(
        "yes",
        [&] {
            // Recorded inside the action, before it asks again. If the box closed only after the
            // action, that closing would wipe out the second question.
            closedFirst = !PopupController::isOpen();
            PopupController::display("second", "");
            PopupController::addButton(
                "ok", [&] { ++followUps; }, PopupButtonColor::YELLOW);
        },
        PopupButtonColor::YELLOW);
    world.frame(1 / 60.0f);
    engine::ui::click(world, "Popup/container/buttons/button0");
    EXPECT_TRUE(closedFirst);
    // The follow-up question is pending like any other and needs a frame of its own to open.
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
    // One button was used and one was not, and both are available again for the next question.
    EXPECT_EQ(popup.usableButtons.size(), 2u);
}

TEST_F(PopupFixture, AButtonBeyondThePoolIsLoggedAndLeftOut) {
    // Has to exist before the buttons are added, or the error would not be captured.
    engine::LogCapture log;
    PopupController::display("title", "");
    for (const char* label : {"A", "B", "C"}) PopupController::addButton(label, nullptr, PopupButtonColor::GRAY);
    world.frame(1 / 60.0f);
    EXPECT_EQ(popup.activeButtons.size(), 2u);
    ASSERT_EQ(log.errors().size(), 1u);
    // The error names the label that was left out, so the caller at fault can be found from the
    // log.
    EXPECT_NE(log.errors().front().find("'C'"), std::string::npos);

    PopupController::hide();
    // With no button to hand out, the box still opens and shows its title, only without "A".
    popup.usableButtons.clear();  // a box laid out without buttons
    PopupController::display("title", "");
    PopupController::addButton("A", nullptr, PopupButtonColor::GRAY);
    world.frame(1 / 60.0f);
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_TRUE(popup.activeButtons.empty());
}

// hide does not cancel the pending opening, but it does take the buttons away. The box then comes
// up with its title and no buttons, and its close control is the way out.
TEST_F(PopupFixture, HidingWhileADisplayIsPendingStillLeavesABoxThatCloses) {
    PopupController::display("title", "message");
    PopupController::addButton("A", nullptr, PopupButtonColor::GRAY);
    PopupController::hide();
    world.frame(1 / 60.0f);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popup.titleLabel->text, "title");
    EXPECT_TRUE(popup.activeButtons.empty());
    engine::ui::click(world, "Popup/container/close");
    EXPECT_FALSE(PopupController::isOpen());
}

}  // namespace
