#pragma once
// The ad units on the mediation SDK: banner, interstitial, rewarded video and offerwall. The
// full-screen ones pause the game while they show, keep an advert loaded (again after a load
// failure in 10 s, after a close in 2 s), report each step to the ad event hub and to
// analytics, and hand the caller's callbacks their results through the hub.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/ads.h"
#include "services/ads/advert_base.h"

namespace Orvantis::MedIronSource {

using Callback = std::function<void(bool)>;

class Ad_Banner : public AdvertBase {
public:
    Ad_Banner();
    void Show();
    void Hide();
    bool IsAvailable(const std::string& placementName);
    void Load(float delaySeconds);

private:
    void restore();  // the remembered state, unless the consent screen or warning covers it
    bool shouldShow_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

// What the interstitial and the rewarded unit share.
class FullScreenUnit : public AdvertBase {
public:
    bool IsAvailable();
    void Load(float delaySeconds);
    // The close reaches the game delay real seconds later: it resumes the game, reports the
    // result and loads the next advert.
    void OnClosed(bool result, float delay);

protected:
    FullScreenUnit(bool rewarded, engine::Ads::UnitEvents& events);
    bool begin(const std::string& source);  // false: nothing to show (or free adverts): close at once
    bool rewarded_;
    std::vector<engine::Subscription> subscriptions_;
};

class Ad_Interstitial : public FullScreenUnit {
public:
    Ad_Interstitial();
    void Show(const std::string& source, Callback onClose);
};

class Ad_Rewarded : public FullScreenUnit {
public:
    Ad_Rewarded();
    void Show(const std::string& source, Callback onClose, Callback onReward);
    void OnReward(bool result, float delay);
};

class Ad_Offerwall : public AdvertBase {
public:
    Ad_Offerwall();
    void Show();
    bool IsAvailable();

private:
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Orvantis::MedIronSource
