#pragma once
// Stand-in of the ads mediation SDK. It starts with an application key, loads and shows a
// banner (a shown/hidden state), interstitials and rewarded videos, and reports each step as
// an event, as a mediation SDK does. A full-screen advert is an in-game overlay (root object
// "advert", above every other canvas) with a countdown and a "skip" (rewarded) or "close"
// (interstitial) button: after advertSeconds of real time it completes (rewarded: the reward,
// then the close); skipping or closing early reports only the close.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {

class Ads {
public:
    Ads() = default;
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;
    ~Ads();

    struct AdInfo {
        std::string adUnit;
        std::string adNetwork = "desktop";
        std::optional<double> revenue;
    };
    struct UnitEvents {
        Event<const AdInfo&> ready;  // a load filled (rewarded: "available")
        Event<const std::string&> loadFailed;
        Event<> unavailable;  // rewarded only
        Event<const AdInfo&> opened;
        Event<const std::string&> showFailed;
        Event<const AdInfo&> closed;
        Event<const AdInfo&> clicked;
        Event<const AdInfo&> rewarded;  // rewarded only
    };

    // Settings: whether a load fills (and a loaded advert may show), how long one runs.
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool offerwallReady = false;
    float advertSeconds = 5.0f;
    std::set<std::string> cappedPlacements;

    // Mediation.
    void init(const std::string& appKey);
    bool initialised() const { return initialised_; }
    void setConsent(bool granted) { consent = granted; }
    void setPaused(bool paused) { applicationPaused = paused; }
    bool consent = false;
    bool applicationPaused = false;
    Event<> initialisationCompleted;
    Event<const AdInfo&> impression;

    // Banner.
    // Size ("BANNER") and position ("bottom") are kept as asked: the stand-in draws no banner.
    void loadBanner(const std::string& size, const std::string& position, const std::string& placement);
    std::string bannerSize, bannerPosition;
    bool isBannerPlacementCapped(const std::string& placement) const { return cappedPlacements.contains(placement); }
    void showBanner();
    void hideBanner();
    bool bannerVisible() const { return bannerVisible_; }
    Event<> bannerLoaded, bannerPresented, bannerDismissed, bannerClicked;

    // Interstitial and rewarded video.
    UnitEvents interstitial, rewarded;
    void loadInterstitial() { load(false); }
    void loadRewardedVideo() { load(true); }
    bool isInterstitialAvailable() const { return interstitialLoaded_ && interstitialReady && !isShowing(); }
    bool isRewardedAvailable() const { return rewardedLoaded_ && rewardedReady && !isShowing(); }
    // A show with nothing loaded reports showFailed.
    void showInterstitial(World& world, const std::string& placement) { show(world, false, placement); }
    void showRewardedVideo(World& world, const std::string& placement) { show(world, true, placement); }
    bool isShowing() const;
    void completeNow();
    void skipNow();

    bool isOfferwallAvailable() const { return offerwallReady; }
    // With nothing available the show fails.
    void showOfferwall() {
        if (!offerwallReady) offerwallShowFailed.raise("no offerwall available");
    }
    Event<const std::string&> offerwallShowFailed, offerwallCreditsFailed;

    // Options set before the start.
    bool adaptersDebug = false;
    bool networkStateTracked = false;
    bool integrationValidated = false;
    void setAdaptersDebug(bool on) { adaptersDebug = on; }
    void shouldTrackNetworkState(bool on) { networkStateTracked = on; }
    void validateIntegration() { integrationValidated = true; }

    // The mediation's own consent view of a type ("pre"): an overlay (root object
    // "consentview") with an "accept" button. A type is shown until it is accepted; a load of
    // an accepted type fails.
    void loadConsentView(const std::string& type);
    void showConsentView(World& world, const std::string& type);
    void acceptConsentView();  // what the accept button does
    bool consentViewShowing() const;
    Event<const std::string&> consentViewLoaded, consentViewShown, consentViewAccepted;
    Event<const std::string&, const std::string&> consentViewLoadFailed, consentViewShowFailed;  // type, error

    struct Showing;

private:
    void load(bool rewarded);
    void show(World& world, bool rewarded, const std::string& placement);
    bool initialised_ = false;
    bool bannerVisible_ = false;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    std::weak_ptr<Showing> current_;
    std::set<std::string> consentLoaded_, consentAccepted_;
    Object* consentView_ = nullptr;
    std::string consentViewType_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the view's button checks it
};

}  // namespace engine
