/*
 * Keeps the sound, control, camera, traffic, graphics and player identity settings. Setters update
 * the cached member, where there is one, then the store, and raise the change event last, if the
 * setting has one, so a listener that reads back gets the new value. Volumes, sensitivity and
 * quality do nothing when the value equals the cache; the other setters write on each call.
 */
#include <cmath>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/utilities.h"

namespace {

// A volume outside 0..1 (a damaged profile) would drive the mixer out of range.
float readVolume(std::string_view key) {
    const float v = profile::readFloat(key, 1.0f);
    // Refused rather than clamped: both 1.5 and -0.2 read as 1.0. A result below 0 would also look
    // like the unread marker in the cache.
    if (!std::isfinite(v) || v < 0.0f || v > 1.0f) {
        profile::logBadValue(key, std::to_string(v) + " out of 0..1");
        return 1.0f;
    }
    return v;
}

float readSensitivity() {
    const float v = profile::readFloat("sensitivity", 6.0f);
    if (!std::isfinite(v)) {
        profile::logBadValue("sensitivity", "not finite");
        return 6.0f;
    }
    return v;
}

// Setters that only act on a changed value (the cache may still hold its marker).
template <class T>
bool changeCached(T& cache, T value, std::string_view key) {
    // Compared with the cache, not the store: while the marker is still there, setting the saved
    // value counts as a change, so it is written again and the caller raises its event.
    if (cache == value) return false;
    cache = value;
    profile::store().setFloat(key, value);
    return true;
}

}  // namespace

float DataController::sfxVolume() {
    if (_sfxVolume < 0) _sfxVolume = readVolume("sfx");
    return _sfxVolume;
}
void DataController::setSfxVolume(float value) {
    if (changeCached(_sfxVolume, value, "sfx")) sfxVolumeChanged.raise(value);
}

float DataController::musicVolume() {
    if (_musicVolume < 0) _musicVolume = readVolume("music");
    return _musicVolume;
}
void DataController::setMusicVolume(float value) {
    if (changeCached(_musicVolume, value, "music")) musicVolumeChanged.raise(value);
}

float DataController::sensitivity() {
    if (_sensitivity < 0) _sensitivity = readSensitivity();
    return _sensitivity;
}
void DataController::setSensitivity(float value) {
    if (changeCached(_sensitivity, value, "sensitivity")) sensitivityChanged.raise(value);
}

ControlMode DataController::controlMode() const {
    // The saved form is the enumerator's number, so inserting or reordering ControlMode values
    // would change the meaning of existing profiles.
    return profile::readEnumByNumber("controlMode", Utilities::defaultControlMode());
}
void DataController::setControlMode(ControlMode value) {
    profile::store().setInt("controlMode", static_cast<int>(value));
    controlChanged.raise();
}

AccelerationMode DataController::accelerationMode() const {
    return profile::readEnumByNumber("accelerationMode", AccelerationMode::MANUEL);
}
void DataController::setAccelerationMode(AccelerationMode value) {
    profile::store().setInt("accelerationMode", static_cast<int>(value));
    accelerationChanged.raise();
}

CameraMode DataController::cameraMode() {
    // NONE is both the unread marker and the fallback, so with nothing saved the store is asked on
    // each call.
    if (_cameraMode == CameraMode::NONE) _cameraMode = profile::readEnumByNumber("cameraMode", CameraMode::NONE);
    return _cameraMode;
}
void DataController::setCameraMode(CameraMode value) {
    _cameraMode = value;
    profile::store().setInt("cameraMode", static_cast<int>(value));
    cameraChanged.raise();
}

bool DataController::speedUnitKMH() {
    // A bool has no spare value for a marker, hence the separate first-read flag. The setter
    // leaves it unset, and the next read still agrees because the setter has written the store.
    if (!_speedUnitFirstRead) {
        _speedUnitKMH = profile::store().getBool("speedUnitKMH", true);
        _speedUnitFirstRead = true;
    }
    return _speedUnitKMH;
}
void DataController::setSpeedUnitKMH(bool value) {
    _speedUnitKMH = value;
    profile::store().setBool("speedUnitKMH", value);
    speedUnitChanged.raise(value);
}

bool DataController::trafficDirRight() {
    if (!_trafficDirFirstRead) {
        _trafficDirRight = profile::store().getBool("trafficDirRight", true);
        _trafficDirFirstRead = true;
    }
    return _trafficDirRight;
}
void DataController::setTrafficDirRight(bool value) {
    _trafficDirRight = value;
    profile::store().setBool("trafficDirRight", value);
}

int DataController::qualityLevel() {
    if (_qualityLevel < 0) {
        // The device is rated on the first read only, to give the fallback for a missing value;
        // after that the cached level answers.
        const int estimate = Utilities::calculateDeviceQualityLevel();
        _qualityLevel = profile::readIntInRange("qualityLevel", estimate, 0, 3);
    }
    return _qualityLevel;
}
void DataController::setQualityLevel(int value) {
    // An unread cache holds a negative marker, so a first call with a level in 0..3 gets past this
    // test even if it equals the stored one.
    if (value == _qualityLevel) return;
    _qualityLevel = value;
    profile::store().setInt("qualityLevel", value);
    qualityChanged.raise(value);
}

std::string DataController::playerName() const { return profile::store().getString("name", ""); }
void DataController::setPlayerName(const std::string& value) {
    profile::store().setString("name", value);
    playerNameChanged.raise();
}

std::string DataController::playerAvatar() const { return profile::store().getString("playerAvatar", "player"); }
void DataController::setPlayerAvatar(const std::string& value) {
    profile::store().setString("playerAvatar", value);
    playerAvatarChanged.raise();
}

std::string DataController::playerCountry() const { return profile::store().getString("playerCountry", ""); }
void DataController::setPlayerCountry(const std::string& value) { profile::store().setString("playerCountry", value); }
