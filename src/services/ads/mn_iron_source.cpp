/*
 * Starts the mediation in two steps tracked by initStep. Init subscribes to the pause, impression
 * and consent events; InitSDK starts the SDK and creates the ad units. InitSDK is reached at once
 * when consent was asked before, or else when the consent screen closes, and in both cases
 * ApplyAdvertisingConsent runs first, so the SDK has the player's choice before it starts. The
 * checks on initStep let both paths run without a second start.
 */
#include "services/ads/mn_iron_source.h"

#include <spdlog/spdlog.h>

#include "engine/core/load_hooks.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "services/analytics/analytics.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/app.h"
#include "services/core/ext_task.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis {
namespace {

const bool registered = engine::LoadHooks::add(engine::LoadPhase::AfterFirstScene, &MnIronSource::InitAuto);

engine::Ads& ads() { return engine::Platform::current().ads; }

}  // namespace

void MnIronSource::InitAuto() {
    ExtTask::Forget(ExtTask::WaitSeconds(2, true, [] {
        const OrvantisSettings* s = OrvantisSettings::ins();
        // The settings are read after the wait, not when the hook runs; without them nothing
        // starts here.
        if (s && s->AdManagerVersion == 2) Init();
    }));
}

void MnIronSource::Init() {
    // Starts from -1, so the first call passes and later ones return before subscribing twice.
    if (initStep > 0) return;
    initStep = 1;
    spdlog::debug("IronSource:initStep:{}", initStep);
    subscriptions_.push_back(App::OnApplication_Pause.subscribe([](bool paused) { ads().setPaused(paused); }));
    subscriptions_.push_back(
        ads().initialisationCompleted.subscribe([] { spdlog::debug("IronSource:SdkInitializationCompletedEvent"); }));
    subscriptions_.push_back(ads().impression.subscribe([](const engine::Ads::AdInfo& info) {
        const double revenue = info.revenue.value_or(0.0);
        // The rewarded unit is recognised by the ad unit name from its last ready event. Any other
        // impression takes the interstitial's last source, and the placement stays empty while the
        // units do not exist.
        const std::string placement = rewarded && info.adUnit == rewarded->adType ? rewarded->source
                                      : interstitial                              ? interstitial->source
                                                                                  : std::string();
        // The same revenue goes to two places, the attribution list and the analytics event; a
        // missing amount counts as 0.
        engine::Platform::current().analytics.attribution.adRevenues.push_back(
            {"ironsource_sdk", "USD", info.adNetwork, info.adUnit, placement, revenue});
        Analytics::LogAdRevenue(info.adUnit, placement, info.adNetwork, revenue);
    }));
    SubscribeConsentView();
    subscriptions_.push_back(DataPermissionPanel::OnConsentChanged_Advertising.subscribe(&ApplyAdvertisingConsent));
    subscriptions_.push_back(DataPermissionPanel::OnConsentScreenVisibilityChanged.subscribe([](bool visible) {
        // Only the closing of the screen matters: by then the player's choice can be read.
        if (visible) return;
        ApplyAdvertisingConsent(DataPermissionPanel::Consent_Advertising());
        InitSDK();
    }));
    // Comes after the subscriptions, so a visibility or consent change raised during this call is
    // not missed.
    DataPermissionPanel::TryShowConsentScreen(false);
    // When consent has not been asked yet, the start is left to the visibility handler above.
    if (DataPermissionPanel::Consent_Asked()) {
        ApplyAdvertisingConsent(DataPermissionPanel::Consent_Advertising());
        InitSDK();
    }
}

void MnIronSource::ApplyAdvertisingConsent(bool granted) {
    spdlog::debug("IronSource:OnConsentChanged_Advertising:{}", granted ? "True" : "False");
    Analytics::LogEvent("admanager_setuserconsent", {{"granted", granted}});
    ads().setConsent(granted);
    // Only a granted consent asks for the "pre" view; once loaded, the consentViewLoaded handler
    // shows it.
    if (granted) ads().loadConsentView("pre");
    MnAudience::SetAdvertiserTracking(granted);
}

// The mediation's own consent view: shown once loaded; while the "pre" view shows, the
// advertising consent is off, and its accept turns it on.
void MnIronSource::SubscribeConsentView() {
    engine::Ads& sdk = ads();
    subscriptions_.push_back(sdk.consentViewLoaded.subscribe([](const std::string& type) {
        // The view needs a world to show in; without one it is skipped.
        if (engine::World::exists()) ads().showConsentView(engine::World::current(), type);
    }));
    subscriptions_.push_back(sdk.consentViewShown.subscribe([](const std::string& type) {
        // Views of other types leave the advertising consent as it is.
        if (type == "pre") DataPermissionPanel::setConsent_Advertising(false);
    }));
    subscriptions_.push_back(sdk.consentViewAccepted.subscribe([](const std::string& type) {
        spdlog::info("IronSource:onConsentViewDidAcceptEvent:{}", type);
        if (type == "pre") DataPermissionPanel::setConsent_Advertising(true);
    }));
    subscriptions_.push_back(sdk.consentViewLoadFailed.subscribe([](const std::string& type, const std::string& error) {
        spdlog::warn("IronSource:onConsentViewDidFailToLoadWithErrorEvent:{}:{}", type, error);
    }));
    subscriptions_.push_back(sdk.consentViewShowFailed.subscribe([](const std::string& type, const std::string& error) {
        spdlog::warn("IronSource:onConsentViewDidFailToShowWithErrorEvent:{}:{}", type, error);
    }));
}

void MnIronSource::InitSDK() {
    // The consent screen can close more than once; later closings reapply the consent but stop
    // here.
    if (initStep > 1) return;
    initStep = 2;
    spdlog::debug("IronSource:initStep:{}", initStep);
    const OrvantisSettings* s = OrvantisSettings::ins();
#ifndef NDEBUG
    ads().setAdaptersDebug(true);
#endif
    ads().shouldTrackNetworkState(true);
    ads().validateIntegration();
    ads().init(s && s->platform ? s->platform->IronSourceKey : std::string());  // the key is never logged
    // The units come after init because their constructors subscribe to the SDK, and all but the
    // offerwall schedule a first load 1 s later.
    banner = std::make_unique<MedIronSource::Ad_Banner>();
    interstitial = std::make_unique<MedIronSource::Ad_Interstitial>();
    rewarded = std::make_unique<MedIronSource::Ad_Rewarded>();
    offerwall = std::make_unique<MedIronSource::Ad_Offerwall>();
}

void MnIronSource::resetProcessState() {
    initStep = -1;
    // Subscriptions go before the units, so the impression handler is gone when the units it reads
    // are destroyed.
    subscriptions_.clear();
    banner.reset();
    interstitial.reset();
    rewarded.reset();
    offerwall.reset();
}

void MnAudience::SetAdvertiserTracking(bool isGranted) {
    spdlog::debug("SetAdvertiserTracking:Start");
    Analytics::LogEvent("SetAdvertiserTracking:Start", {{"granted", isGranted}});
    // The flag changes between a start and a complete entry, and both carry the value being set.
    advertiserTracking = isGranted;
    spdlog::debug("SetAdvertiserTracking:Complete");
    Analytics::LogEvent("SetAdvertiserTracking:Complete", {{"granted", isGranted}});
}

}  // namespace Orvantis
