// The menu's queue of start-up dialogs: each runs three frames after the previous one closed.
#include "career/rewards/daily_bonus_controller.h"
#include "career/rewards/daily_login_bonus_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/utilities.h"
#include "engine/core/settings.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/highlight_controller.h"

namespace {
constexpr int kQuestsHighlightInterval = 864000;  // 10 days
constexpr int kVersionRemindInterval = 3600;
constexpr int kFramesBetweenDialogs = 3;

int now() { return Utilities::currentTimestamp(); }
std::string term(std::string_view key) { return engine::Localization::instance().get(key); }
void openStorePage() { engine::Platform::current().links.open(engine::Settings::current().storePageUrl); }
}  // namespace

// Static so that popup buttons can call it without holding the controller; with no controller it
// does nothing. It returns at once, and the action runs later from the task.
void MenuController::executeNextStartupAction() {
    if (MenuController* self = instance()) self->startTask(self->waitAndRunNextStartupAction());
}

// Runs one action and does not start the next. Each dialog has to call executeNextStartupAction
// when it closes, or the rest of the queue waits.
engine::Task MenuController::waitAndRunNextStartupAction() {
    for (int i = 0; i < kFramesBetweenDialogs; ++i) co_await engine::endOfFrame();
    // Checked after the wait, so actions queued during those frames still count.
    if (startupActions.empty()) co_return;
    // Taken out of the queue before it runs, so an action may add to the queue or ask for the next
    // one without being run twice.
    StartupActions action = std::move(startupActions.front());
    startupActions.pop_front();
    if (action) action();
}

void MenuController::checkHighlights() {
    DataController* data = DataController::instance();
    // The limit itself still counts as recent: with a last use at 1000000, the highlight is queued
    // from 1864001 on.
    if (!data || data->featureUsageQuests() >= now() - kQuestsHighlightInterval) return;
    startupActions.emplace_back([this] {
        // The time is stored when the highlight is shown, not when it is queued, so one that never
        // gets its turn is not counted as seen.
        if (DataController* d = DataController::instance()) d->setFeatureUsageQuests(now());
        HighlightController::show(questsIcon, 50, term("featureQuestsTitle"), term("featureQuestsDescription"));
    });
}

// Asks on exactly the 5th, 10th and 30th launch, unless the rating is already completed or the
// question was shown in this process. The result tells the caller whether something was queued.
bool MenuController::checkIfReviewShouldBeAsked() {
    const int launches = DataController::launchCount();
    DataController* data = DataController::instance();
    if (didAskForReview || !(launches == 5 || launches == 10 || launches == 30) || !data || data->offerRateCompleted())
        return false;
    startupActions.emplace_back([this] { askForReview(); });
    return true;
}

// The claim is tested while queuing; the action itself just opens the calendar.
bool MenuController::checkIfDailyLoginBonusShouldBeDisplayed() {
    if (!DailyLoginBonusController::canClaimBonus()) return false;
    startupActions.emplace_back([] {
        if (DailyLoginBonusController* calendar = DailyLoginBonusController::instance()) calendar->display();
    });
    return true;
}

bool MenuController::checkIfDailyBonusShouldBeDisplayed() {
    if (!DailyBonusController::canClaimBonus()) return false;
    startupActions.emplace_back([] {
        if (DailyBonusController* bonus = DailyBonusController::instance()) bonus->display();
    });
    return true;
}

// Both answers carry on with the queue. Only yes marks the rating as completed, so after a no the
// question can return at a later milestone launch.
void MenuController::askForReview() {
    didAskForReview = true;
    PopupController::display(term("askforreviewtitle"), term("askforreview"));
    PopupController::addButton(
        term("no"), [] { executeNextStartupAction(); }, PopupButtonColor::GRAY);
    PopupController::addButton(
        term("yes"),
        [] {
            if (DataController* data = DataController::instance()) data->setOfferRateCompleted(true);
            // The next action waits several frames, so the store page is requested before another
            // dialog appears.
            executeNextStartupAction();
            openStorePage();
        },
        PopupButtonColor::YELLOW);
}

void MenuController::warnIfProfileNotSaved() {
    if (didWarnProfileNotSaved || !engine::KeyValueStore::current().memoryFallback) return;
    // Set while queuing, so a repeated call cannot add the message twice.
    didWarnProfileNotSaved = true;
    startupActions.emplace_back([] {
        PopupController::display(term("profilenotsavedtitle"), term("profilenotsaved"));
        PopupController::addButton(
            term("ok"), [] { executeNextStartupAction(); }, PopupButtonColor::YELLOW);
    });
}

// Shows its popup directly instead of queuing it, and its buttons do not advance the queue. The
// time is stored before the popup opens, so any answer counts as reminded: after a reminder at
// 10000 the next can come from 13601.
void MenuController::checkNewVersion() {
    DataController* data = DataController::instance();
    const int at = now();
    if (!ApplicationController::currentSyncedData().newVersion || !data ||
        data->lastVersionRemindTime() >= at - kVersionRemindInterval)
        return;
    data->setLastVersionRemindTime(at);
    PopupController::display(term("newversiontitle"), term("newversiondescription"));
    PopupController::addButton(term("cancel"), {}, PopupButtonColor::GRAY);
    PopupController::addButton(term("ok"), openStorePage, PopupButtonColor::YELLOW);
}
