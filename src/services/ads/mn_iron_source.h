#pragma once
// Starts the ads mediation once the player's consent is known, and owns one ad unit of each
// kind. With AdManagerVersion 2 in the settings it starts on its own 2 s after start-up;
// otherwise when the game's ads policy asks.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "services/ads/med_iron_source.h"

namespace Orvantis {

struct MnIronSource {
    static inline int initStep = -1;  // 1 after Init, 2 after the mediation start
    static inline std::unique_ptr<MedIronSource::Ad_Banner> banner;
    static inline std::unique_ptr<MedIronSource::Ad_Interstitial> interstitial;
    static inline std::unique_ptr<MedIronSource::Ad_Rewarded> rewarded;
    static inline std::unique_ptr<MedIronSource::Ad_Offerwall> offerwall;

    static void InitAuto();  // a load hook
    static void Init();      // once per process

    static void resetProcessState();

private:
    static void InitSDK();
    static void ApplyAdvertisingConsent(bool granted);
    static void SubscribeConsentView();
    static inline std::vector<engine::Subscription> subscriptions_;
};

// Passes the advertising consent to the audience network.
struct MnAudience {
    static inline bool advertiserTracking = false;
    static void SetAdvertiserTracking(bool isGranted);
};

}  // namespace Orvantis
