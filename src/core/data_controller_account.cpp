/*
 * Keeps the account and install values of the profile: user id, server pass, install time, push
 * ids, and launch and play counts. The numbers that are cached in members start from a negative
 * value meaning "not read yet", so the first getter loads them and each setter updates the cache
 * and the store together. The pass goes through a credential store kept in one process-wide slot.
 */
#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"

using profile::store;

int DataController::user_id() const { return profile::readInt("user_id", 0); }
void DataController::setUser_id(int value) { store().setInt("user_id", value); }
namespace {
std::unique_ptr<engine::CredentialStore>& credentialSlot() {
    static std::unique_ptr<engine::CredentialStore> slot = engine::CredentialStore::openMemory();
    return slot;
}
}  // namespace

engine::CredentialStore& DataController::credentialStore() { return *credentialSlot(); }
// Null falls back to a fresh in-memory store, so credentialStore() has something to dereference.
// The replaced store is destroyed here, so don't keep references to it.
void DataController::setCredentialStore(std::unique_ptr<engine::CredentialStore> credentials) {
    credentialSlot() = credentials ? std::move(credentials) : engine::CredentialStore::openMemory();
}

// A pass left in the profile in the clear moves into the credential store on first read.
std::string DataController::pass() const {
    if (store().has("pass")) {
        std::string legacy = store().getString("pass", "");
        // The clear copy is deleted only once the credential store accepts the pass; after a
        // failure the next read tries again.
        if (credentialStore().set("pass", legacy)) store().deleteKey("pass");
        return legacy;
    }
    return credentialStore().get("pass").value_or("");
}
void DataController::setPass(const std::string& value) {
    if (!credentialStore().set("pass", value)) xDebug::LogError("the server pass could not be kept");
}

// The first read on a fresh installation fixes the install time.
int DataController::installTimeStamp() {
    if (_installTimeStamp < 0) {
        const int now = unixSeconds32(std::chrono::floor<std::chrono::seconds>(game_clock::deviceUtcNow()));
        _installTimeStamp = profile::readInt("installTimeStamp", now);
        store().setInt("installTimeStamp", _installTimeStamp);
    }
    return _installTimeStamp;
}

int DataController::pushID(int n) {
    // Ids count from 1, so n = 1 is slot 0; at() throws for n = 0 or past the end.
    auto& cached = _pushID.at(static_cast<std::size_t>(n - 1));
    if (cached < 0) cached = profile::readInt("pushID" + std::to_string(n), 0);
    return cached;
}
void DataController::setPushID(int n, int value) {
    _pushID.at(static_cast<std::size_t>(n - 1)) = value;
    store().setInt("pushID" + std::to_string(n), value);
}

int DataController::launchCount() {
    if (_launchCount < 0) _launchCount = profile::readInt("launchCount", 0);
    return _launchCount;
}
void DataController::setLaunchCount(int value) {
    _launchCount = value;
    store().setInt("launchCount", value);
}
int DataController::playCount() {
    if (_playCount < 0) _playCount = profile::readInt("playCount", 0);
    return _playCount;
}
void DataController::setPlayCount(int value) {
    _playCount = value;
    store().setInt("playCount", value);
}
