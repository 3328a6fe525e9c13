// The records that tie the installation to the game server and the platform services.
#include <array>
#include <chrono>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"
#include "engine/store/credential_store.h"
#include "engine/store/key_value_store.h"

namespace {

engine::KeyValueStore& prefs() { return profile::store(); }

std::shared_ptr<engine::CredentialStore>& credentials() {
    static std::shared_ptr<engine::CredentialStore> store;
    return store;
}

constexpr std::string_view kPassKey = "pass";
constexpr std::array<std::string_view, 5> kPushIdKeys{"pushID1", "pushID2", "pushID3", "pushID4", "pushID5"};

std::string md5Hex(const unsigned char* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

// An older profile kept the pass as plain text; move it where it belongs.
void migratePlainPass() {
    auto& store = prefs();
    if (!store.has(kPassKey)) return;
    const std::string plain = store.getString(kPassKey);
    if (plain.empty() || DataController::credentialStore()->set(kPassKey, plain)) {
        store.deleteKey(kPassKey);
        spdlog::info("server pass moved from the profile to the credential store");
    } else {
        spdlog::error("server pass could not be moved to the credential store; kept for a later try");
    }
}

}  // namespace

void DataController::setCredentialStore(std::shared_ptr<engine::CredentialStore> store) {
    credentials() = std::move(store);
}

// Without a configured store (tests, tools) the pass is kept for this process only.
engine::CredentialStore* DataController::credentialStore() {
    auto& store = credentials();
    if (!store) store = engine::CredentialStore::openMemory();
    return store.get();
}

int DataController::user_id() const { return profile::readInt("user_id", 0); }
void DataController::setUser_id(int value) { prefs().setInt("user_id", value); }

std::string DataController::pass() const {
    migratePlainPass();
    return credentialStore()->get(kPassKey).value_or(std::string{});
}

void DataController::setPass(const std::string& value) {
    if (credentialStore()->set(kPassKey, value)) prefs().deleteKey(kPassKey);
}

std::string DataController::deviceUniqueIdentifier() {
    auto& store = prefs();
    std::string id = store.getString("deviceUniqueIdentifier");
    if (!id.empty()) return id;
    // 128 secure random bits, so two installations do not meet at the server.
    std::array<unsigned char, 16> bits{};
    if (RAND_bytes(bits.data(), static_cast<int>(bits.size())) != 1) {
        spdlog::error("secure random source failed; the device id is not created yet");
        return {};
    }
    id = md5Hex(bits.data(), bits.size());
    store.setString("deviceUniqueIdentifier", id);
    return id;
}

std::string DataController::referrer() const { return prefs().getString("referrer"); }
void DataController::setReferrer(const std::string& value) { prefs().setString("referrer", value); }

int DataController::installTimeStamp() {
    if (_installTimeStamp < 0) {
        const int now = unixSeconds32(std::chrono::floor<std::chrono::seconds>(game_clock::deviceUtcNow()));
        _installTimeStamp = profile::readInt("installTimeStamp", now);
        prefs().setInt("installTimeStamp", _installTimeStamp);
    }
    return _installTimeStamp;
}

void DataController::setInstallTimeStamp(int value) {
    _installTimeStamp = value;
    prefs().setInt("installTimeStamp", value);
}

int DataController::currentTimestamp() {
    return static_cast<int>(game_clock::trustedLocalNow().time_since_epoch().count());
}

int DataController::launchCount() {
    if (_launchCount < 0) _launchCount = profile::readInt("launchCount", 0);
    return _launchCount;
}
void DataController::setLaunchCount(int value) {
    _launchCount = value;
    prefs().setInt("launchCount", value);
}

int DataController::playCount() {
    if (_playCount < 0) _playCount = profile::readInt("playCount", 0);
    return _playCount;
}
void DataController::setPlayCount(int value) {
    _playCount = value;
    prefs().setInt("playCount", value);
}

std::string DataController::pushToken() {
    if (_pushToken.empty()) _pushToken = prefs().getString("pushToken");
    return _pushToken;
}
void DataController::setPushToken(const std::string& value) {
    _pushToken = value;
    prefs().setString("pushToken", value);
}

int DataController::pushID(int n) {
    if (n < 1 || n > 5) return 0;
    int& cached = _pushID[static_cast<std::size_t>(n - 1)];
    if (cached < 0) cached = profile::readInt(kPushIdKeys[static_cast<std::size_t>(n - 1)], 0);
    return cached;
}
void DataController::setPushID(int n, int value) {
    if (n < 1 || n > 5) return;
    _pushID[static_cast<std::size_t>(n - 1)] = value;
    prefs().setInt(kPushIdKeys[static_cast<std::size_t>(n - 1)], value);
}

bool DataController::socialSilentLogin() { return prefs().getBool("socialSilentLogin", false); }
void DataController::setSocialSilentLogin(bool value) { prefs().setBool("socialSilentLogin", value); }
bool DataController::rejectedSignIn() const { return prefs().getBool("rejectedSignIn", false); }
void DataController::setRejectedSignIn(bool value) { prefs().setBool("rejectedSignIn", value); }
bool DataController::wasSignedIn() const { return prefs().getBool("wasSignedIn", false); }
void DataController::setWasSignedIn(bool value) { prefs().setBool("wasSignedIn", value); }
bool DataController::contactsSynced() const { return prefs().getBool("contactsSynced", false); }
void DataController::setContactsSynced(bool value) { prefs().setBool("contactsSynced", value); }
int DataController::adImpressions() const { return profile::readInt("interstitialImpressions", 0); }
void DataController::setAdImpressions(int value) { prefs().setInt("interstitialImpressions", value); }
int DataController::adClicks() const { return profile::readInt("interstitialClicks", 0); }
void DataController::setAdClicks(int value) { prefs().setInt("interstitialClicks", value); }
bool DataController::adFree() { return playerVipLevel() >= 1 || prefs().getBool("adFree", false); }
void DataController::setAdFree(bool value) { prefs().setBool("adFree", value); }
int DataController::lastVersionRemindTime() const { return profile::readInt("lastVersionRemindTime", 0); }
void DataController::setLastVersionRemindTime(int value) { prefs().setInt("lastVersionRemindTime", value); }
int DataController::codes() const { return profile::readInt("codeCount", 0); }
void DataController::setCodes(int value) { prefs().setInt("codeCount", value); }
