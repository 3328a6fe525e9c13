#pragma once
// The game's single door to advertising, over the services layer's ad units: it starts the
// mediation, shows or hides the banner, lets an interstitial through only for players who are
// not ad-free and at least 90 s after the last advert, and tells the player when no rewarded
// video is loaded. One advert at a time: requests made while one shows are dropped unanswered.
#include <functional>
#include <string>

struct ManagerAds {
    using Callback = std::function<void(bool)>;

    static inline bool hasInit = false;
    static inline bool inAdvert = false;
    static inline float intervalAdvert = 90;
    // Unscaled seconds of the last advert: 10 s ahead when one starts, its end once it was seen.
    static inline float lastAdvertTime = 0;

    // The first call of the process starts the mediation 10 frames later.
    static void Init();
    // True shows the banner unless the player is ad-free; every other case hides it.
    static void TrySetBanner(bool show);
    static void SetInterval() { intervalAdvert = 90; }
    // onClose(shown) may be empty; not called at all while another advert shows.
    static void TryShowInterstitial(const std::string& source, Callback onClose);
    // Either callback may be empty. True when this request's advert is showing, so its
    // callbacks are still to come.
    static bool TryShowRewarded(const std::string& source, Callback onClose, Callback onReward);

    static void resetProcessState();

private:
    static Callback closeHandler(Callback onClose);
    static void watchForClose(bool rewarded);
    static inline int request_ = 0;  // the advert the close timeout watches
};
