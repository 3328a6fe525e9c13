#pragma once
// The services layer's preferences: every key is prefixed with the device's unique id, so
// values restored from another device's backup are not taken for this one's. A value an older
// version wrote under the bare key moves to the prefixed key when first read. A stored value
// equal to its type's "no value" marker reads as absent.
#include <climits>
#include <limits>
#include <string>

namespace Orvantis {

struct DevicePrefs {
    static constexpr int unexistingInt = INT_MIN;
    static constexpr float unexistingFloat = -std::numeric_limits<float>::max();
    // The string marker is a setting; this is its value without the settings record.
    static std::string unexistingString();

    static std::string PerDeviceKey(const std::string& key);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    // No migration: only the prefixed key counts.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    // The prefixed or the bare key.
    static bool HasKey(const std::string& key);
};

}  // namespace Orvantis
