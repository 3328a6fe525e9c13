#pragma once
// Ads stand-in. A banner is only a shown/hidden state. An interstitial or rewarded advert is
// an in-game overlay (root object "advert", above every other canvas) with a countdown text
// and a "skip" (rewarded) or "close" (interstitial) button. After advertSeconds of real time it
// completes: onReward(true) then onClose(true); skipping or closing early gives false to both.
// Each callback runs exactly once per advert. completeNow()/skipNow() finish it at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace engine {

class Ads {
public:
    // Settings.
    bool interstitialReady = true;
    bool rewardedReady = true;
    float advertSeconds = 5.0f;

    void showBanner() { bannerVisible_ = true; }
    void hideBanner() { bannerVisible_ = false; }
    bool bannerVisible() const { return bannerVisible_; }

    bool isInterstitialAvailable() const { return interstitialReady && !isShowing(); }
    bool isRewardedAvailable() const { return rewardedReady && !isShowing(); }
    // False (and no callback) when none is available or one is already showing.
    bool showInterstitial(World& world, std::function<void(bool)> onClose);
    bool showRewarded(World& world, std::function<void(bool)> onClose, std::function<void(bool)> onReward);
    bool isShowing() const;

    void completeNow();
    void skipNow();

    struct Showing;

private:
    bool show(World& world, bool rewarded, std::function<void(bool)> onClose, std::function<void(bool)> onReward);
    bool bannerVisible_ = false;
    std::weak_ptr<Showing> current_;
};

}  // namespace engine
