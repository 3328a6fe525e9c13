#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"

using profile::store;

int DataController::user_id() const { return profile::readInt("user_id", 0); }
void DataController::setUser_id(int value) { store().setInt("user_id", value); }
std::string DataController::pass() const { return store().getString("pass", ""); }
void DataController::setPass(const std::string& value) { store().setString("pass", value); }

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
