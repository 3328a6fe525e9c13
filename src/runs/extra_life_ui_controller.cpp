/*
 * Runs the offer made after a crash or a lost race as a small state machine, where being enabled
 * means the offer is open. display() fills in the popup and enables it, update() counts down, and
 * each way out goes through hide(), which disables it again. The outcome then passes to
 * GameController: a paid or rewarded continue, a skipped race, or the end. isRace, set by
 * display(), picks price, text and outcome. Handlers test enabled() first, so an offer is settled
 * once.
 */
#include "runs/extra_life_ui_controller.h"
#include "core/application_controller.h"

#include "career/store_controller.h"
#include "core/data_controller.h"
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/scene/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "runs/game_controller.h"
#include "services/facades/manager_ads.h"

namespace {
void setTimeScale(float scale) {
    if (engine::World::exists()) engine::World::current().time().timeScale = scale;
}
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// The pointer is normally set by awake(). The search covers calls made earlier, and without a
// world the result can be null, so callers test it.
ExtraLifeUIController* ExtraLifeUIController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<ExtraLifeUIController>(true);
    return _instance;
}

void ExtraLifeUIController::awake() { _instance = this; }

// Clears the pointer only if it is still this popup's, so destroying an old popup cannot wipe out
// a newer one.
void ExtraLifeUIController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ExtraLifeUIController::onEnable() {
    // isOpen and the ticket subscription follow the enabled state, so tickets bought while no
    // offer is open leave the timer alone.
    isOpen = true;
    ticketSubscription_ = StoreController::ticketPurchased.subscribe([this] { ticketPurchased(); });
}

void ExtraLifeUIController::onDisable() {
    isOpen = false;
    ticketSubscription_.reset();
}

ExtraLifeUIController& ExtraLifeUIController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/extra_life.json");
    auto& popup = root->addComponent<ExtraLifeUIController>();
    using engine::ui::find;
    popup.animator = &root->addComponent<engine::Animator>();
    popup.container = find(*root, "container");
    popup.timerProgressFG = engine::ui::get<engine::ui::Image>(*root, "container/timer/fill");
    popup.messageLabel = engine::ui::get<engine::ui::Text>(*root, "container/message");
    popup.ticketLabel = engine::ui::get<engine::ui::Text>(*root, "container/buttons/ticket/price");
    popup.lifeIcon = find(*root, "container/lifeIcon");
    popup.skipIcon = find(*root, "container/skipIcon");
    popup.skipWithTicketButton = find(*root, "container/buttons/ticket");
    popup.skipWithAdButton = find(*root, "container/buttons/ad");
    struct Route {
        const char* path;
        void (ExtraLifeUIController::*click)();
    };
    // One table ties each button path to its handler. The loop copies r into the callback because
    // the table is gone once create() returns, and a button missing from the layout is skipped.
    const Route routes[] = {{"container/buttons/ticket", &ExtraLifeUIController::buttonContinueWithTicketClicked},
                            {"container/buttons/ad", &ExtraLifeUIController::buttonContinueWithAdClicked},
                            {"container/buttons/cancel", &ExtraLifeUIController::buttonCancelClicked}};
    for (const Route& r : routes)
        if (auto* b = engine::ui::get<engine::ui::Button>(*root, r.path))
            b->onClick.add([&popup, r] { (popup.*r.click)(); });
    // Starts closed: until display() enables the component, the click handlers return at once.
    popup.setEnabled(false);
    return popup;
}

void ExtraLifeUIController::display(bool skipRace) {
    // The popup object is reused, so both offers are hidden first and just one is shown again.
    show(skipWithTicketButton, false);
    show(skipWithAdButton, false);
    isRace = skipRace;
    const bool watchAndContinue = ApplicationController::currentSyncedData().isWatchAndContinueEnable;
    if (watchAndContinue) {
        show(skipWithAdButton, true);
    } else {
        // Shows 5 for skipping a race and 1 for continuing a run, the same choice the ticket
        // handler makes when it checks the balance.
        show(skipWithTicketButton, true);
        // The number beside the ticket icon.
        if (ticketLabel) ticketLabel->text = std::to_string(isRace ? racePrice : continuePrice);
    }
    show(lifeIcon, !isRace);
    show(skipIcon, isRace);
    if (messageLabel)
        messageLabel->text = engine::Localization::instance().get(isRace ? "skipraceconfirm" : "secondchance");
    // A flag left over from an earlier offer would stop the countdown and make both continue
    // buttons dead.
    advertPending_ = false;
    setEnabled(true);
    show(container, true);
    // Both values are set together so the ring starts full: with 4.5 of 6 seconds left the fill is
    // 0.75. A timerLeft still at zero from the last offer would cancel this one on its first
    // update.
    timerDuration = timerLeft = 6;
    if (animator) animator->play("extraLifeAppear");
}

// Also restores time scale 1, because the ticket handler may have frozen the game to open the
// store.
void ExtraLifeUIController::hide() {
    setTimeScale(1);
    setEnabled(false);
    show(container, false);
    if (animator) animator->play("extraLifeDisappear");
}

void ExtraLifeUIController::update() {
    // Tested before the subtraction, so the offer ends one update after time runs out: 0.01 left
    // minus a 0.016 frame gives -0.006, and the next update cancels.
    if (timerLeft <= 0.0f) {
        buttonCancelClicked();
        return;
    }
    if (timerProgressFG) timerProgressFG->fillAmount = timerLeft / timerDuration;
    // The advert runs at time scale 1: the countdown must not run out under it.
    if (!advertPending_) timerLeft -= world().time().deltaTime;
}

void ExtraLifeUIController::buttonContinueWithTicketClicked() {
    // Only an open popup charges: a second tap while it closes must not pay twice.
    if (!enabled() || advertPending_) return;
    const int price = isRace ? racePrice : continuePrice;
    DataController* data = DataController::instance();
    // A balance equal to the price is enough. With too few tickets the offer stays open, and time
    // scale 0 makes deltaTime zero, which holds the countdown while the store is shown.
    if (!data || data->tickets() < price) {
        setTimeScale(0);
        if (StoreController* store = StoreController::instance()) store->display(StoreTypes::Ticket);
        return;
    }
    // Closing comes before the continue, which is where the tickets are taken.
    hide();
    if (GameController* run = GameController::instance()) run->playerContinuesWithTicket(isRace);
}

// Gives a fresh 8 seconds to decide. Buying neither spends the tickets nor continues the run: the
// player still has to tap the button.
void ExtraLifeUIController::ticketPurchased() { timerDuration = timerLeft = 8; }

void ExtraLifeUIController::buttonContinueWithAdClicked() {
    if (!enabled() || advertPending_) return;
    setTimeScale(1);
    // The kind of offer is copied now, since the popup may be gone or showing another offer when
    // the reward comes.
    const bool race = isRace;
    // The advert may outlive this scene: its callbacks look the popup up again.
    advertPending_ = ManagerAds::TryShowRewarded(
        "fail_continue",
        [](bool) {
            if (ExtraLifeUIController* popup = instance()) popup->advertPending_ = false;
        },
        [race](bool hasReward) {
            // Without a reward the offer stays open, so the player can still choose another way
            // out.
            if (!hasReward) return;
            ExtraLifeUIController* popup = instance();
            // A reward that arrives after the offer closed must not revive an ended run.
            if (!popup || !popup->enabled()) {
                xDebug::Log("rewarded advert ended after the second-chance offer closed");
                return;
            }
            popup->advertPending_ = false;
            popup->hide();
            if (GameController* run = GameController::instance()) run->playerContinuesWithAdd(race);
        });
}

void ExtraLifeUIController::buttonCancelClicked() {
    // Shared by the cancel button and the expired countdown, so the guard keeps the run from being
    // ended twice.
    if (!enabled()) return;
    setTimeScale(1);
    hide();
    GameController* run = GameController::instance();
    if (!run) return;
    // A declined skip shows the race end as a plain result (false), while a declined second chance
    // ends the run.
    if (isRace)
        run->displayRaceEnd(false);
    else
        run->endGame();
}
