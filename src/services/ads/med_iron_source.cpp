/*
 * Runs the full-screen ad units as a loop of SDK events and delayed calls. A show goes through
 * begin, which pauses the game, then either to the SDK or straight to OnClosed, where the SDK's
 * close and failure events lead too. OnClosed resumes the game, raises the close event and
 * schedules the next load. Results reach the caller through one-shot callbacks in MnEvents, set
 * before the SDK is asked to show. The banner has no such loop: it remembers whether it is wanted
 * and reapplies that after loads and consent changes.
 */
#include "services/ads/med_iron_source.h"

#include <spdlog/spdlog.h>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "services/ads/mn_events.h"
#include "services/analytics/analytics.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/app.h"
#include "services/core/ext_task.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis::MedIronSource {
namespace {

engine::Ads& ads() { return engine::Platform::current().ads; }

// Every advert available and every show a success, without mediation: only when the settings
// ask for it explicitly.
bool freeAdverts() {
    // Missing settings count as off.
    const OrvantisSettings* s = OrvantisSettings::ins();
    return s && s->DebugFreeAdverts;
}

// The units pass lambdas that hold a raw this, so a unit must outlive its pending calls.
void later(float delaySeconds, std::function<void()> call) {
    ExtTask::Forget(ExtTask::WaitSeconds(delaySeconds, true, std::move(call)));
}

std::string orDefault(const std::string& s) { return s.empty() ? "default" : s; }

}  // namespace

// ---- Banner

Ad_Banner::Ad_Banner() {
    engine::Ads& sdk = ads();
    // A finished load and a change of the consent screen or warning all go through restore, which
    // puts the SDK's banner back to what was last asked for.
    subscriptions_.push_back(sdk.bannerLoaded.subscribe([this] { restore(); }));
    subscriptions_.push_back(sdk.bannerPresented.subscribe([] { MnEvents::OnVisible_Banner.raise(true); }));
    subscriptions_.push_back(sdk.bannerDismissed.subscribe([] { MnEvents::OnVisible_Banner.raise(false); }));
    subscriptions_.push_back(sdk.bannerClicked.subscribe([] { MnEvents::OnClick_Banner.raise(); }));
    subscriptions_.push_back(
        DataPermissionPanel::OnConsentScreenVisibilityChanged.subscribe([this](bool) { restore(); }));
    subscriptions_.push_back(
        DataPermissionPanel::OnConsentWarningVisibilityChanged.subscribe([this](bool) { restore(); }));
    Load(1);
}

void Ad_Banner::Load(float delaySeconds) {
    later(delaySeconds, [this] {
        // The answer is not used: the load goes ahead for a capped placement too.
        IsAvailable("banner");  // logs a capped placement
        ads().loadBanner("BANNER", "bottom", "banner");
    });
}

bool Ad_Banner::IsAvailable(const std::string& placementName) {
    if (!ads().isBannerPlacementCapped(placementName)) return true;
    spdlog::warn("Banner:BannerPlacementCapped:{}", placementName);
    return false;
}

void Ad_Banner::Show() {
    // Sends a hide first even when the banner is already up; the flag is set afterwards because
    // Hide clears it.
    Hide();
    shouldShow_ = true;
    restore();
}

void Ad_Banner::Hide() {
    shouldShow_ = false;
    ads().hideBanner();
}

void Ad_Banner::restore() {
    // Being covered leaves shouldShow_ alone, so a wanted banner returns once neither the screen
    // nor the warning is visible.
    const bool covered = DataPermissionPanel::isConsentScreenVisibile || DataPermissionPanel::isConsentWarningVisibile;
    if (shouldShow_ && !covered)
        ads().showBanner();
    else
        ads().hideBanner();
}

// ---- Interstitial and rewarded

FullScreenUnit::FullScreenUnit(bool rewarded, engine::Ads::UnitEvents& events) : rewarded_(rewarded) {
    using Info = const engine::Ads::AdInfo&;
    subscriptions_.push_back(events.ready.subscribe([this](Info info) {
        adType = info.adUnit;
        currentNetwork = orDefault(info.adNetwork);
        IsAvailable();
    }));
    subscriptions_.push_back(events.loadFailed.subscribe([this](const std::string& error) {
        spdlog::warn("IronSource:onAdLoadFailedEvent:{}", error);
        IsAvailable();
        Load(10);
    }));
    subscriptions_.push_back(events.unavailable.subscribe([this] {
        IsAvailable();
        Load(2);
    }));
    subscriptions_.push_back(events.opened.subscribe([this](Info info) {
        // A missing revenue is logged as an error, but the start is still reported, with 0.0.
        if (!info.revenue) spdlog::error("IronSource: the impression has no revenue");
        Analytics::LogAdStarted(info.adUnit, source, orDefault(info.adNetwork), info.revenue.value_or(0.0));
        (rewarded_ ? MnEvents::OnStart_Rewarded : MnEvents::OnStart_Interstitial).raise();
    }));
    subscriptions_.push_back(events.showFailed.subscribe([this](const std::string& error) {
        spdlog::warn("IronSource:onAdShowFailedEvent:{}:error:{}", adType, error);
        // The cast holds because only Ad_Rewarded passes true for rewarded_. The failed result is
        // scheduled ahead of the close, as in a show that never starts.
        if (rewarded_) static_cast<Ad_Rewarded*>(this)->OnReward(false, 1);
        OnClosed(false, 1);
    }));
    subscriptions_.push_back(events.closed.subscribe([this](Info info) {
        // The close handling waits 1 s, while the analytics call after it runs at once.
        OnClosed(true, 1);
        Analytics::LogAdDisplayed(info.adUnit, source);
    }));
    subscriptions_.push_back(events.clicked.subscribe(
        [this](Info) { (rewarded_ ? MnEvents::OnClick_Rewarded : MnEvents::OnClick_Interstitial).raise(); }));
    Load(1);  // a random whole number of seconds from 1 to 1
}

bool FullScreenUnit::IsAvailable() {
    const bool available = freeAdverts() || (rewarded_ ? ads().isRewardedAvailable() : ads().isInterstitialAvailable());
    // Raises on a change only: for a new unit, the answers false, true, true, false raise true
    // once and false once.
    if (available != isAvaible)
        (rewarded_ ? MnEvents::OnReady_Rewarded : MnEvents::OnReady_Interstitial).raise(available);
    isAvaible = available;
    return available;
}

void FullScreenUnit::Load(float delaySeconds) {
    later(delaySeconds, [this] {
        // Checked after the wait, so an advert that arrived meanwhile is kept and not requested
        // again. Free adverts count as available, so nothing is loaded for them.
        if (IsAvailable()) return;
        if (rewarded_)
            ads().loadRewardedVideo();
        else
            ads().loadInterstitial();
    });
}

void FullScreenUnit::OnClosed(bool result, float delay) {
    later(delay, [this, result] {
        // Resumes before raising the close: a callback may start the next show, whose own pause
        // would otherwise be undone here.
        App::SetPause(false);
        IsAvailable();
        (rewarded_ ? MnEvents::OnClose_Rewarded : MnEvents::OnClose_Interstitial).raise(result);
        Load(2);
    });
}

bool FullScreenUnit::begin(const std::string& showSource) {
    // Pauses even when nothing will show, so a caller that gets false must still go through
    // OnClosed to resume the game.
    App::SetPause(true);
    source = showSource;
    return IsAvailable() && !freeAdverts() && engine::World::exists();
}

Ad_Interstitial::Ad_Interstitial() : FullScreenUnit(false, ads().interstitial) {}

void Ad_Interstitial::Show(const std::string& showSource, Callback onClose) {
    const bool shows = begin(showSource);
    // Set before the SDK is called, so that even an immediate close finds it.
    MnEvents::setCustom(MnEvents::OnClose_Interstitial_Custom, std::move(onClose));
    if (!shows) {
        // The result is true with free adverts and false when there is no advert or no world.
        OnClosed(freeAdverts(), 0);
        return;
    }
    // The unit name and network are those of the last ready event.
    Analytics::LogAdWillDisplay(adType, source, currentNetwork);
    ads().showInterstitial(engine::World::current(), source);
}

Ad_Rewarded::Ad_Rewarded() : FullScreenUnit(true, ads().rewarded) {
    subscriptions_.push_back(
        ads().rewarded.rewarded.subscribe([this](const engine::Ads::AdInfo&) { OnReward(true, 1); }));
}

void Ad_Rewarded::Show(const std::string& showSource, Callback onClose, Callback onReward) {
    const bool shows = begin(showSource);
    MnEvents::setCustom(MnEvents::OnClose_Rewarded_Custom, std::move(onClose));
    MnEvents::setCustom(MnEvents::OnResult_Rewarded_Custom, std::move(onReward));
    if (!shows) {
        // Both callbacks get an answer even without a show, the result scheduled first and then
        // the close.
        OnReward(freeAdverts(), 0);
        OnClosed(freeAdverts(), 0);
        return;
    }
    Analytics::LogAdWillDisplay(adType, source, currentNetwork);
    ads().showRewardedVideo(engine::World::current(), source);
}

void Ad_Rewarded::OnReward(bool result, float delay) {
    // Leaves the pause and the next load to OnClosed, which has to follow for the same show.
    later(delay, [result] { MnEvents::OnResult_Rewarded.raise(result); });
}

// ---- Offerwall

Ad_Offerwall::Ad_Offerwall() {
    subscriptions_.push_back(ads().offerwallShowFailed.subscribe(
        [](const std::string& error) { spdlog::warn("IronSource:onOfferwallShowFailedEvent:{}", error); }));
    subscriptions_.push_back(ads().offerwallCreditsFailed.subscribe(
        [](const std::string& error) { spdlog::warn("IronSource:onGetOfferwallCreditsFailedEvent:{}", error); }));
}

bool Ad_Offerwall::IsAvailable() {
    // Stores the answer without raising a ready event, unlike the full-screen units.
    isAvaible = ads().isOfferwallAvailable();
    return isAvaible;
}

void Ad_Offerwall::Show() {
    if (IsAvailable())
        ads().showOfferwall();
    else
        spdlog::warn("IronSource:isOfferwallAvailable:false");
}

}  // namespace Orvantis::MedIronSource
