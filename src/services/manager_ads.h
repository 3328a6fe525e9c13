#pragma once
// The game's door to advertising.
#include <functional>
#include <string>

struct ManagerAds {
    // Starts ads mediation, once per process.
    static void Init();
    static inline bool initialized = false;

    // Shows the banner unless the player is ad-free; false hides it.
    static void TrySetBanner(bool show);

    // ---- Rewarded adverts (manager_ads_rewarded.cpp)
    // An advert started here has not reported its close yet: one at a time.
    static inline bool inAdvert = false;
    // Real seconds of the last advert: 10 s ahead at its start, its end once it was seen.
    static inline float lastAdvertTime = 0;
    // Dropped without an answer while an advert is showing. Without an advert to show, a
    // message box says so and both callbacks get false. Either callback may be empty. True
    // when this call's advert is showing, so its callbacks are still to come.
    static bool TryShowRewarded(const std::string& source, std::function<void(bool)> onClose,
                                std::function<void(bool)> onReward);
    // ---- end of rewarded adverts

    // ---- Interstitial adverts (manager_ads_interstitial.cpp)
    static constexpr double interstitialInterval = 90.0;  // real seconds since the last advert
    // Nothing while an advert is showing; onClose(false) at once when none is shown.
    // onClose may be empty.
    static void TryShowInterstitial(const std::string& source, std::function<void(bool)> onClose);
    // ---- end of interstitial adverts
};
