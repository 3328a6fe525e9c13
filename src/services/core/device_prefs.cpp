/*
 * Stores preferences under the device identifier plus the key, and moves a value found under the
 * bare key to that form when it is read. The string, int and float getters share migrated(); the
 * setters and GetBool use the prefixed key alone. A marker value stands for a missing key, so a
 * stored value equal to the marker reads as missing.
 */
#include "services/core/device_prefs.h"

#include <algorithm>
#include <cmath>

#include "core/data_controller.h"
#include "engine/store/key_value_store.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis {
namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }

// The engine's approximate float equality.
bool approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(b - a) < tolerance;
}

// One read with migration, for each type with its marker.
template <class T, class Read, class Write, class IsMarker>
T migrated(const std::string& key, T defaultValue, T marker, Read read, Write write, IsMarker isMarker) {
    const std::string prefixed = DevicePrefs::PerDeviceKey(key);
    // The marker is passed as the store's default, so one read tells both whether the key exists
    // and its value.
    if (T value = read(prefixed, marker); !isMarker(value)) return value;
    T legacy = read(key, marker);
    // The default is returned but not stored, so a later call may pass another one.
    if (isMarker(legacy)) return defaultValue;
    // Written before the old key is deleted, so the value is under at least one key throughout.
    // With identifier "ab" and key "k", a 5 under "k" moves to "abk", and the next read returns at
    // the first test.
    write(prefixed, legacy);
    store().deleteKey(key);
    return legacy;
}

}  // namespace

std::string DevicePrefs::unexistingString() {
    // Built once from the default settings, for calls made while no settings exist.
    static const std::string fallback = OrvantisSettings().UnexistingString;
    const OrvantisSettings* settings = OrvantisSettings::ins();
    return settings ? settings->UnexistingString : fallback;
}

std::string DevicePrefs::PerDeviceKey(const std::string& key) { return DataController::deviceUniqueIdentifier() + key; }

std::string DevicePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    // Taken once, so both reads and the test use the same text.
    const std::string marker = unexistingString();
    return migrated<std::string>(
        key, defaultValue, marker, [](const std::string& k, const std::string& m) { return store().getString(k, m); },
        [](const std::string& k, const std::string& v) { store().setString(k, v); },
        [&marker](const std::string& v) { return v == marker; });
}

int DevicePrefs::GetInt(const std::string& key, int defaultValue) {
    return migrated<int>(
        key, defaultValue, unexistingInt, [](const std::string& k, int m) { return store().getInt(k, m); },
        [](const std::string& k, int v) { store().setInt(k, v); }, [](int v) { return v == unexistingInt; });
}

float DevicePrefs::GetFloat(const std::string& key, float defaultValue) {
    return migrated<float>(
        key, defaultValue, unexistingFloat, [](const std::string& k, float m) { return store().getFloat(k, m); },
        [](const std::string& k, float v) { store().setFloat(k, v); },
        [](float v) { return approximately(v, unexistingFloat); });
}

bool DevicePrefs::GetBool(const std::string& key, bool defaultValue) {
    return store().getInt(PerDeviceKey(key), defaultValue ? 1 : 0) == 1;
}

void DevicePrefs::SetString(const std::string& key, const std::string& value) {
    store().setString(PerDeviceKey(key), value);
}
void DevicePrefs::SetInt(const std::string& key, int value) { store().setInt(PerDeviceKey(key), value); }
void DevicePrefs::SetFloat(const std::string& key, float value) { store().setFloat(PerDeviceKey(key), value); }
void DevicePrefs::SetBool(const std::string& key, bool value) { store().setInt(PerDeviceKey(key), value ? 1 : 0); }

// The bare key counts too, as its value may not have been moved yet.
bool DevicePrefs::HasKey(const std::string& key) { return store().has(PerDeviceKey(key)) || store().has(key); }

}  // namespace Orvantis
