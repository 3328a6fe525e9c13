// The menu's queue of start-up dialogs, the new-version reminder and the back key.
#include <chrono>

#include "core/loading_controller.h"
#include "core/utilities.h"
#include "engine/core/settings.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "menu_scene_fixture.h"
#include "menus/dialogs/exit_controller.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/widgets/highlight_controller.h"

namespace {

using namespace std::chrono_literals;

// Needs an existing popup controller, so call it only once the menu has been opened.
std::string popupTitle() { return PopupController::instance()->titleLabel->text; }

struct StartupQueueTest : MenuSceneTest {
    // The launch this start counts (the application object adds one to the stored count).
    void launch(int count) {
        // Without a name and a bike the menu goes to the profile editor or the trainer and queues
        // nothing, so each start-up test needs a known player.
        knownPlayer();
        // For launch(16) the store holds 15, and the start of the application object makes it 16.
        prefs().setInt("launchCount", count - 1);
    }
};

// Neither 15 nor 16 is a launch at which the review is asked, so the spotlight is tested alone.
TEST_F(StartupQueueTest, TheQuestsSpotlightIsQueuedOnlyAfterTheFifteenthLaunch) {
    for (int count : {15, 16}) {
        SCOPED_TRACE(count);
        // Stands for a new process. The store is kept, but what the classes remember from the
        // previous round is forgotten.
        resetClassState();
        launch(count);
        // Ten days are 864,000 seconds, so this last use lies one second beyond the limit and only
        // the launch count decides.
        prefs().setInt("featureUsageQuests", Utilities::currentTimestamp() - 864001);
        openMenu();
        frames(3);
        EXPECT_EQ(HighlightController::isOpen(), count == 16);
        if (count == 16) {
            // Showing the spotlight writes the current time back to the store, which starts the
            // ten days anew. The second of slack allows for the clock ticking on between the write
            // and this check.
            EXPECT_GE(prefs().getInt("featureUsageQuests"), Utilities::currentTimestamp() - 1);
        }
        if (HighlightController* h = HighlightController::instance()) h->hide();
    }
}

TEST_F(StartupQueueTest, ASpotlightSeenWithinTenDaysIsNotQueued) {
    // Launch 16 is late enough for the spotlight, so only the recent use, 1,000 seconds short of
    // ten days, can keep it away.
    launch(16);
    prefs().setInt("featureUsageQuests", Utilities::currentTimestamp() - 863000);
    openMenu();
    frames(4);
    EXPECT_FALSE(HighlightController::isOpen());
}

TEST_F(StartupQueueTest, TheReviewIsAskedAtLaunchFiveTenAndThirtyOnly) {
    for (int count : {5, 6, 10, 29, 30}) {
        SCOPED_TRACE(count);
        resetClassState();
        launch(count);
        openMenu();
        frames(4);
        const bool due = count == 5 || count == 10 || count == 30;
        // The title is compared too, because another dialog in the same box must not pass for the
        // review.
        EXPECT_EQ(PopupController::isOpen() && popupTitle() == text("askforreviewtitle"), due);
        PopupController::hide();
    }
}

TEST_F(StartupQueueTest, TheReviewIsAskedOncePerProcessAndNotAfterRating) {
    launch(5);
    openMenu();
    frames(4);
    ASSERT_TRUE(PopupController::isOpen());
    PopupController::hide();
    openMenu();  // back from a run: the same process
    frames(4);
    EXPECT_FALSE(PopupController::isOpen());

    // A new process at launch 10 would be due to ask again, so only the stored offerRateComplete
    // can hold the question back.
    resetClassState();
    launch(10);
    prefs().setBool("offerRateComplete", true);
    openMenu();
    frames(4);
    EXPECT_FALSE(PopupController::isOpen());
}

TEST_F(StartupQueueTest, SpotlightAndReviewBothRunAtTheEndOfTheThirdFrame) {
    launch(30);
    // A stamp of 0 is far more than ten days old, so at launch 30 both the spotlight and the
    // review are due.
    prefs().setInt("featureUsageQuests", 0);
    openMenu();  // frame 1
    frames(1);
    EXPECT_FALSE(HighlightController::isOpen());
    // After two frames both actions are still waiting. The third frame empties the queue in one
    // go, and the review's box is looked for a frame later because a displayed box opens with a
    // delay.
    EXPECT_EQ(MenuController::instance()->startupActions.size(), 2u);
    frames(1);  // frame 3
    EXPECT_TRUE(HighlightController::isOpen());
    EXPECT_TRUE(MenuController::instance()->startupActions.empty());
    frames(1);
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popupTitle(), text("askforreviewtitle"));
}

TEST_F(StartupQueueTest, AReviewAnswerHandsOverToTheNextDialogAndYesOpensTheStorePage) {
    launch(5);
    openMenu();
    frames(4);
    ASSERT_TRUE(PopupController::isOpen());
    engine::ui::click(world, "Popup/container/buttons/button1");  // yes
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_TRUE(DataController::instance()->offerRateCompleted());
    // Must be an ASSERT, since front() on an empty list is undefined. It also shows that one click
    // opens the page once.
    ASSERT_EQ(engine::Platform::current().links.opened().size(), 1u);
    EXPECT_EQ(engine::Platform::current().links.opened().front(), engine::Settings::current().storePageUrl);
}

TEST_F(StartupQueueTest, TheNewVersionReminderShowsAtMostOnceAnHour) {
    auto& clock = engine::Platform::current().clock;
    // The clock is set by hand, so the hour can be tested to the second without waiting.
    clock.setNow(std::chrono::system_clock::time_point(1'800'000'000s));
    knownPlayer();
    // Loads the scene without running a frame, unlike openMenu, so that newVersion is set before
    // the menu's first frame looks at it.
    world.loadSceneNow(kMenuSceneName);
    ApplicationController::instance()->syncedData.newVersion = true;  // as a server would say
    frames(2);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popupTitle(), text("newversiontitle"));
    PopupController::hide();
    // Both times count from the first reminder. The visit at 3,599 seconds shows nothing and must
    // not restart the hour, or the one at 3,601 would come only 2 seconds after it and stay
    // silent.
    for (auto [later, shown] : {std::pair{3599s, false}, std::pair{3601s, true}}) {
        SCOPED_TRACE(later.count());
        clock.setNow(std::chrono::system_clock::time_point(1'800'000'000s + later));
        openMenu();
        frames(1);
        EXPECT_EQ(PopupController::isOpen(), shown);
        PopupController::hide();
    }
    SyncedData::setBuiltIn(SyncedData{});
}

TEST_F(MenuSceneTest, TheBackKeyClosesTheTopDialogOnlyAndOpensTheExitScreenAtHome) {
    knownPlayer();
    openMenu();
    frames(4);
    PopupController::display("Question", "?");
    // Lets the box open. Until the end of this frame it is only pending, and the back key would
    // have nothing to close.
    frames(1);
    LoadingController::display(false, false);
    pressBack();
    EXPECT_TRUE(PopupController::isOpen()) << "nothing while loading";
    LoadingController::hide();

    // Taken after the press that loading swallowed, so the count must rise by exactly one for the
    // press that closes the box.
    const long backs = plays(AudioType::UI_BACK);
    pressBack();
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_FALSE(ExitController::isOpen());
    EXPECT_EQ(plays(AudioType::UI_BACK), backs + 1);

    // With no dialog left, the same key opens the exit screen, and pressed once more it closes
    // that screen again.
    pressBack();
    EXPECT_TRUE(ExitController::isOpen());
    pressBack();
    EXPECT_FALSE(ExitController::isOpen());
}

TEST_F(MenuSceneTest, AnUnsavableProfileIsToldOnTheHomeScreen) {
    // Marks the store as one that fell back to memory. It is set before the menu opens, because
    // the notice comes up among the start-up dialogs.
    prefs().memoryFallback = true;
    knownPlayer();
    openMenu();
    frames(4);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(popupTitle(), text("profilenotsavedtitle"));
}

}  // namespace
