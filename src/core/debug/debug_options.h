#pragma once
// The game's test options for the debug console: each action is a button of the console that
// fires one test (experience, the A/B panel, the consent screen, the rate popup, the save wipe,
// the ad units). Built only with the debug tools, and created only when the game starts with
// its debug console.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/debug_console.h"

class DebugOptions {
public:
    // What the console shows beside an action: the console's own marks, passed on as they are.
    using DisplayNameAttribute = engine::DebugConsole::DisplayName;
    using IncrementAttribute = engine::DebugConsole::Increment;
    using NumberRangeAttribute = engine::DebugConsole::NumberRange;
    using SortAttribute = engine::DebugConsole::Sort;

    static inline DebugOptions* Current = nullptr;
    // Fired by AddXP; nothing listens until the console's link is made.
    static inline engine::Event<> CallAddXP;
    static inline int clickDelete = 0;  // presses of DeleteSave_x5 in this process
    bool banner_ir = false;             // the test banner is shown

    // (sender, property name), and the console's standard change notification.
    engine::Event<DebugOptions&, const std::string&> PropertyChanged;
    engine::Event<const std::string&> propertyChangedNotification;

    // Creates the one instance and lists its actions in the console.
    static void OnStartup();
    void OnPropertyChanged(const std::string& propertyName);

    void AddXP();
    void AbPanel();
    void ShowConsent();
    void RatePopup();
    void DeleteSave_x5();
    void Init_IronSource();
    void ShowInterstitial_IR();
    void ShowRewarded_IR();
    void ToggleBanner_IR();
    void ShowOfferwall_IR();

    // Forgets the instance and the counters (tests; a new start).
    static void resetProcessState();

private:
    static inline std::unique_ptr<DebugOptions> instance_;
};
