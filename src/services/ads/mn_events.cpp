/*
 * Joins the shared events to the one-shot callbacks: a forwarder listens to one event, empties its
 * slot and calls what was there with the event's value. Until RegisterCustom has run, no event
 * reaches a slot.
 */
#include "services/ads/mn_events.h"

#include <utility>

#include "engine/core/load_hooks.h"

namespace Orvantis {
namespace {

const bool registered = engine::LoadHooks::add(engine::LoadPhase::AfterFirstScene, &MnEvents::RegisterCustom);

// The slot is captured by reference, which holds because the slots are static members.
engine::Subscription forward(engine::Event<bool>& event, MnEvents::Callback& custom) {
    return event.subscribe([&custom](bool value) {
        // Taken before the call: the callback may start the next show and set a new one.
        if (auto callback = std::exchange(custom, nullptr)) callback(value);
    });
}

}  // namespace

void MnEvents::RegisterCustom() {
    // A repeated call must not subscribe a second set of forwarders.
    if (!forwarders_.empty()) return;
    forwarders_.push_back(forward(OnClose_AppOpen, OnClose_OpenApp_Custom));
    forwarders_.push_back(forward(OnClose_Interstitial, OnClose_Interstitial_Custom));
    forwarders_.push_back(forward(OnClose_Rewarded, OnClose_Rewarded_Custom));
    forwarders_.push_back(forward(OnResult_Rewarded, OnResult_Rewarded_Custom));
}

void MnEvents::setCustom(Callback& slot, Callback callback) {
    // The new callback is in its slot before the old one hears false, so the old one may itself
    // call setCustom.
    if (auto replaced = std::exchange(slot, std::move(callback))) replaced(false);
}

void MnEvents::resetProcessState() {
    // Emptying this list also lets RegisterCustom subscribe again.
    forwarders_.clear();
    for (Callback* c :
         {&OnClose_OpenApp_Custom, &OnClose_Interstitial_Custom, &OnClose_Rewarded_Custom, &OnResult_Rewarded_Custom})
        *c = nullptr;
    for (auto* e : {&OnReady_AppOpen, &OnReady_Interstitial, &OnReady_Rewarded, &OnClose_AppOpen, &OnClose_Interstitial,
                    &OnClose_Rewarded, &OnResult_Rewarded, &OnVisible_Banner, &OnVisible_MRec})
        e->clear();
    for (auto* e : {&OnStart_AppOpen, &OnStart_Interstitial, &OnStart_Rewarded, &OnClick_AppOpen, &OnClick_Interstitial,
                    &OnClick_Rewarded, &OnClick_Banner, &OnClick_MRec})
        e->clear();
}

}  // namespace Orvantis
