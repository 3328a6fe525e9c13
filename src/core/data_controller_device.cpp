// Device and service records: the device id, referrer, notification token, sign-in flags,
// advertisement counters and service time stamps.
#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"
#include "core/utilities.h"
#include "engine/platform/device_info.h"

namespace {
engine::KeyValueStore& prefs() { return profile::store(); }
}  // namespace

// Created on first use and then read from the profile, so the id stays the same between runs as
// long as the profile is kept.
std::string DataController::deviceUniqueIdentifier() {
    auto& store = prefs();
    std::string id = store.getString("deviceUniqueIdentifier");
    if (!id.empty()) return id;
    // 128 secure random bits, so two installations do not meet at the server.
    try {
        id = Utilities::md5(engine::secureRandomBytes(16));
    } catch (const std::runtime_error& e) {
        // Nothing is saved on failure, so the next call tries again. Callers must be ready for an
        // empty id.
        spdlog::error("device id not created yet: {}", e.what());
        return {};
    }
    store.setString("deviceUniqueIdentifier", id);
    return id;
}

std::string DataController::referrer() const { return prefs().getString("referrer"); }
void DataController::setReferrer(const std::string& value) { prefs().setString("referrer", value); }

// Updates the cached member too, or installTimeStamp() would go on returning the old time. A
// negative value counts as not read, so the next read goes back to the store.
void DataController::setInstallTimeStamp(int value) {
    _installTimeStamp = value;
    prefs().setInt("installTimeStamp", value);
}

// Uses a different clock from the device UTC time behind the install time and the bike rentals, so
// don't compare these stamps with those.
int DataController::currentTimestamp() {
    return static_cast<int>(game_clock::trustedLocalNow().time_since_epoch().count());
}

std::string DataController::pushToken() {
    // An empty token doubles as "not loaded", so the profile is asked on each call until there is
    // one.
    if (_pushToken.empty()) _pushToken = prefs().getString("pushToken");
    return _pushToken;
}
void DataController::setPushToken(const std::string& value) {
    _pushToken = value;
    prefs().setString("pushToken", value);
}

// The sign-in and sync flags are read from the profile each time, and a missing one reads as
// false.
bool DataController::socialSilentLogin() { return prefs().getBool("socialSilentLogin", false); }
void DataController::setSocialSilentLogin(bool value) { prefs().setBool("socialSilentLogin", value); }
bool DataController::rejectedSignIn() const { return prefs().getBool("rejectedSignIn", false); }
void DataController::setRejectedSignIn(bool value) { prefs().setBool("rejectedSignIn", value); }
bool DataController::wasSignedIn() const { return prefs().getBool("wasSignedIn", false); }
void DataController::setWasSignedIn(bool value) { prefs().setBool("wasSignedIn", value); }
bool DataController::contactsSynced() const { return prefs().getBool("contactsSynced", false); }
void DataController::setContactsSynced(bool value) { prefs().setBool("contactsSynced", value); }
// The setters for impressions and clicks store a total and don't add to it, so the caller reads,
// adds and writes back. The saved keys say "interstitial", unlike the method names.
int DataController::adImpressions() const { return profile::readInt("interstitialImpressions", 0); }
void DataController::setAdImpressions(int value) { prefs().setInt("interstitialImpressions", value); }
int DataController::adClicks() const { return profile::readInt("interstitialClicks", 0); }
void DataController::setAdClicks(int value) { prefs().setInt("interstitialClicks", value); }
// VIP level 1 or higher removes advertisements whatever the flag says, so setAdFree(false) doesn't
// bring them back for such a player.
bool DataController::adFree() { return playerVipLevel() >= 1 || prefs().getBool("adFree", false); }
void DataController::setAdFree(bool value) { prefs().setBool("adFree", value); }
int DataController::lastVersionRemindTime() const { return profile::readInt("lastVersionRemindTime", 0); }
void DataController::setLastVersionRemindTime(int value) { prefs().setInt("lastVersionRemindTime", value); }
// Saved as "codeCount"; a profile without it reads as 0.
int DataController::codes() const { return profile::readInt("codeCount", 0); }
void DataController::setCodes(int value) { prefs().setInt("codeCount", value); }
