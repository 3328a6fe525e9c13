/*
 * Fills the debug console from a table of actions and forwards each press to a method of the
 * single DebugOptions instance. OnStartup has to run first, as it creates that instance and sets
 * Current, through which the console's callbacks reach it. Most methods pass straight on to a
 * service; the ad ones also need Init_IronSource to have made their unit. The experience action
 * raises an event instead, so this code needs no knowledge of the player data.
 */
#include "core/debug/debug_options.h"

#include <array>

#include <spdlog/spdlog.h>

#include "engine/platform/platform.h"
#include "services/ads/mn_iron_source.h"
#include "services/analytics/analytics.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/common.h"
#include "services/core/rate_popup.h"

namespace {

constexpr const char* kPlacement = "DebugConsole";
constexpr int kDeletePresses = 5;

// One console button. The method is held as a member pointer, so the table can be a compile-time
// constant and the instance is looked up when the button is pressed.
struct Action {
    const char* name;
    const char* category;
    const char* label;
    void (DebugOptions::*run)();
};
// In the order the console lists them.
constexpr std::array<Action, 10> kActions{{
    {"AddXP", "Player", "Add one level of experience", &DebugOptions::AddXP},
    {"AbPanel", "Services", "A/B test groups", &DebugOptions::AbPanel},
    {"ShowConsent", "Services", "Consent screen", &DebugOptions::ShowConsent},
    {"RatePopup", "Services", "Rate popup", &DebugOptions::RatePopup},
    {"DeleteSave_x5", "Save", "Delete saves (press 5 times)", &DebugOptions::DeleteSave_x5},
    {"Init_IronSource", "Ads", "Start ads mediation", &DebugOptions::Init_IronSource},
    {"ShowInterstitial_IR", "Ads", "Interstitial", &DebugOptions::ShowInterstitial_IR},
    {"ShowRewarded_IR", "Ads", "Rewarded video", &DebugOptions::ShowRewarded_IR},
    {"ToggleBanner_IR", "Ads", "Banner on / off", &DebugOptions::ToggleBanner_IR},
    {"ShowOfferwall_IR", "Ads", "Offerwall", &DebugOptions::ShowOfferwall_IR},
}};

// Gives the raw pointer of an ad unit, or null with a warning naming the action. Ownership stays
// with the unique_ptr, so callers use the result at once and don't keep it.
template <class Unit>
Unit* unit(const std::unique_ptr<Unit>& u, const char* action) {
    if (!u) spdlog::warn("{}: the ad units are made by Init_IronSource first", action);
    return u.get();
}

}  // namespace

void DebugOptions::OnStartup() {
    instance_ = std::make_unique<DebugOptions>();
    Current = instance_.get();
    engine::DebugConsole& console = engine::Platform::current().debugConsole;
    int sort = 0;
    for (const Action& a : kActions)
        console.add(
            a.name,
            [run = a.run] {
                // Looks Current up at each press instead of capturing the instance, so a button
                // left in the console after resetProcessState does nothing.
                if (Current) (Current->*run)();
            },
            a.category, DisplayNameAttribute{a.label}, SortAttribute{sort++});
}

void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    // Listeners that want the sender are told first, then those of the general notification.
    if (PropertyChanged.count() > 0) PropertyChanged.raise(*this, propertyName);
    propertyChangedNotification.raise(propertyName);
}

void DebugOptions::AddXP() { CallAddXP.raise(); }
void DebugOptions::AbPanel() { Orvantis::Analytics::ShowABTestPanel(); }
void DebugOptions::ShowConsent() { Orvantis::DataPermissionPanel::TryShowConsentScreen(true); }
void DebugOptions::RatePopup() { Orvantis::Utilities::RatePopup::Show(); }

void DebugOptions::DeleteSave_x5() {
    // Compares before counting up: the presses see 0, 1, 2, 3 and 4, so the fifth one wipes the
    // saves. Later presses see 5 or more and do nothing until resetProcessState clears the count.
    if (clickDelete++ == kDeletePresses - 1) Orvantis::Common::DeleteAllSave();
}

void DebugOptions::Init_IronSource() { Orvantis::MnIronSource::Init(); }

void DebugOptions::ShowInterstitial_IR() {
    if (auto* u = unit(Orvantis::MnIronSource::interstitial, "ShowInterstitial_IR")) u->Show(kPlacement, nullptr);
}

void DebugOptions::ShowRewarded_IR() {
    if (auto* u = unit(Orvantis::MnIronSource::rewarded, "ShowRewarded_IR")) u->Show(kPlacement, nullptr, nullptr);
}

void DebugOptions::ToggleBanner_IR() {
    const bool wasShown = banner_ir;
    banner_ir = !banner_ir;
    auto* u = unit(Orvantis::MnIronSource::banner, "ToggleBanner_IR");
    if (!u) return;
    if (wasShown)
        u->Hide();
    else
        u->Show();
}

void DebugOptions::ShowOfferwall_IR() {
    if (auto* u = unit(Orvantis::MnIronSource::offerwall, "ShowOfferwall_IR")) u->Show();
}

void DebugOptions::resetProcessState() {
    // Cleared before the instance is destroyed, so Current doesn't point at a dead object.
    Current = nullptr;
    instance_.reset();
    // The event is static and outlives the instance; without this, a new start would add the
    // experience listener a second time.
    CallAddXP.clear();
    clickDelete = 0;
}
