/*
 * Keeps the consent answers in DevicePrefs and tells listeners when an answer or a visibility flag
 * changes. The two consent setters share change(), which ends by trying the consent screen, so
 * storing an answer can itself raise the visibility events.
 */
#include "services/analytics/data_permission_panel.h"

#include <spdlog/spdlog.h>

#include "services/analytics/analytics.h"
#include "services/core/device_prefs.h"

namespace Orvantis {
namespace {

// Only 1 counts as yes; a missing key reads as 0, so an answer not yet given looks like a refusal.
bool stored(const char* key) { return DevicePrefs::GetInt(key, 0) == 1; }

void change(const char* key, const char* name, bool value, engine::Event<bool>& changed) {
    // Setting false on a fresh device stops here: nothing is stored or raised.
    if (stored(key) == value) return;
    spdlog::info("{}:{}", name, value ? "True" : "False");
    // Stored before the event, so a listener that reads the answer back gets the new value.
    DevicePrefs::SetInt(key, value ? 1 : 0);
    changed.raise(value);
    DataPermissionPanel::TryShowConsentScreen(false);
}

}  // namespace

bool DataPermissionPanel::Consent_Asked() { return stored("ConsentAsked"); }
void DataPermissionPanel::setConsent_Asked(bool value) {
    spdlog::info("Consent_Asked:{}", value ? "True" : "False");
    DevicePrefs::SetInt("ConsentAsked", value ? 1 : 0);
}
bool DataPermissionPanel::Consent_Analytics() { return stored("AnalyticConsent"); }
void DataPermissionPanel::setConsent_Analytics(bool value) {
    change("AnalyticConsent", "Consent_Analytics", value, OnConsentChanged_Analytics);
}
bool DataPermissionPanel::Consent_Advertising() { return stored("AdvertisingConsent"); }
void DataPermissionPanel::setConsent_Advertising(bool value) {
    change("AdvertisingConsent", "Consent_Advertising", value, OnConsentChanged_Advertising);
}

void DataPermissionPanel::ConsentScreenVisibilityChanged(bool visible) {
    if (isConsentScreenVisibile == visible) return;
    isConsentScreenVisibile = visible;
    OnConsentScreenVisibilityChanged.raise(visible);
}

void DataPermissionPanel::ConsentWarningVisibilityChanged(bool visible) {
    if (isConsentWarningVisibile == visible) return;
    isConsentWarningVisibile = visible;
    OnConsentWarningVisibilityChanged.raise(visible);
}

void DataPermissionPanel::TryShowConsentScreen(bool force) {
    if (isConsentScreenVisibile) return;
    // One missing or refused answer is enough to go on: with 1, 0 and 1 stored the screen is still
    // asked for. force skips this test, not the one above.
    if (!force && Consent_Analytics() && Consent_Advertising() && Consent_Asked()) return;
    DisplayConsentScreen(0);
}

void DataPermissionPanel::DisplayConsentScreen(int) {
    Analytics::LogEvent("admanager_consentscreendispatched");
    spdlog::warn("consent screen: not built; taken as closed unanswered");
    // The true call must come first: with the flag already false, a lone false would raise
    // nothing.
    ConsentScreenVisibilityChanged(true);
    ConsentScreenVisibilityChanged(false);
}

void DataPermissionPanel::resetProcessState() {
    isConsentScreenVisibile = isConsentWarningVisibile = false;
    for (auto* e : {&OnConsentChanged_Analytics, &OnConsentChanged_Advertising, &OnConsentScreenVisibilityChanged,
                    &OnConsentWarningVisibilityChanged})
        e->clear();
}

}  // namespace Orvantis
