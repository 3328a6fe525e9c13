#pragma once
// The game's door to advertising.
#include <functional>
#include <string>

struct ManagerAds {
    // Shows the banner unless the player is ad-free; false hides it.
    static void TrySetBanner(bool show);

    // ---- Interstitial and rewarded adverts (results screen)
    static constexpr double interstitialInterval = 90.0;  // real seconds between adverts
    static inline double lastAdvertTime = -interstitialInterval;
    // onClose(false) at once when none is shown; onClose may be empty.
    static void TryShowInterstitial(const std::string& source, std::function<void(bool)> onClose);
    // Without an advert the player is told so, then onClose(false) and onReward(false).
    static void TryShowRewarded(const std::string& source, std::function<void(bool)> onClose,
                                std::function<void(bool hasReward)> onReward);
};
