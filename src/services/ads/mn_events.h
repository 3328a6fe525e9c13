#pragma once
// The hub of advert events. The ad units raise them; the frame-rate rule and the ad
// milestones listen. It also carries the one-shot callbacks of the show that is running:
// each runs once, on the next event of its pair, and is then dropped.
#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace Orvantis {

struct MnEvents {
    static inline engine::Event<bool> OnReady_AppOpen, OnReady_Interstitial, OnReady_Rewarded;
    static inline engine::Event<> OnStart_AppOpen, OnStart_Interstitial, OnStart_Rewarded;
    static inline engine::Event<> OnClick_AppOpen, OnClick_Interstitial, OnClick_Rewarded, OnClick_Banner, OnClick_MRec;
    static inline engine::Event<bool> OnClose_AppOpen, OnClose_Interstitial, OnClose_Rewarded;
    static inline engine::Event<bool> OnResult_Rewarded;
    static inline engine::Event<bool> OnVisible_Banner, OnVisible_MRec;

    using Callback = std::function<void(bool)>;
    static inline Callback OnClose_OpenApp_Custom, OnClose_Interstitial_Custom, OnClose_Rewarded_Custom,
        OnResult_Rewarded_Custom;

    // A load hook: one forwarder per custom callback, ahead of every later listener.
    static void RegisterCustom();
    // Sets the show's callback. The one it replaces hears a close with false at once, so no
    // caller is left waiting (the pending show is over for it).
    static void setCustom(Callback& slot, Callback callback);

    static void resetProcessState();  // tests: no forwarders, no callbacks, no listeners

private:
    static inline std::vector<engine::Subscription> forwarders_;
};

}  // namespace Orvantis
