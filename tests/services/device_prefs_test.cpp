// Device-prefixed preferences: the move from bare keys, the "no value" markers.
#include "services/core/device_prefs.h"
#include "core/data_controller.h"
#include "services/services_fixture.h"

using Orvantis::DevicePrefs;

// Writes through DevicePrefs and looks at the raw store beneath it, or the other way round, to pin
// down which key a value really lives under. Bare keys are set directly in the store to play the
// part of values saved without the prefix.
class DevicePrefsTest : public ServicesTest {
protected:
    engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }
    // The identifier is joined to the key with no separator, so the result must match DevicePrefs'
    // own keys character for character.
    std::string prefixed(const std::string& key) { return DataController::deviceUniqueIdentifier() + key; }
};

TEST_F(DevicePrefsTest, KeysCarryTheDeviceIdentifier) {
    DevicePrefs::SetInt("count", 3);
    EXPECT_EQ(DataController::deviceUniqueIdentifier().size(), 32u);
    EXPECT_EQ(store().getInt(prefixed("count"), -1), 3);
    EXPECT_FALSE(store().has("count"));
}

TEST_F(DevicePrefsTest, AValueUnderTheBareKeyMovesToThePrefixedKeyOnFirstRead) {
    store().setInt("x", 42);
    store().setFloat("f", 2.75f);
    store().setString("s", "old");
    EXPECT_EQ(DevicePrefs::GetInt("x", 5), 42);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("f", 0), 2.75f) << "a float keeps its fraction";
    EXPECT_EQ(DevicePrefs::GetString("s", ""), "old");
    for (const char* key : {"x", "f", "s"}) {
        EXPECT_FALSE(store().has(key)) << key;
        EXPECT_TRUE(store().has(prefixed(key))) << key;
    }
    // The bare key is gone by now, so 42 can only come from the prefixed one; a lost move would
    // give 5.
    EXPECT_EQ(DevicePrefs::GetInt("x", 5), 42);
}

TEST_F(DevicePrefsTest, WithNeitherKeyTheDefaultComesBackAndNothingIsWritten) {
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_FALSE(store().has(prefixed("absent")));
    EXPECT_FALSE(DevicePrefs::HasKey("absent"));
}

TEST_F(DevicePrefsTest, TheTypeMarkersReadBackAsAbsent) {
    // The markers are stored like ordinary values, yet a read treats them as missing: the 7 passed
    // in comes back, not the marker.
    DevicePrefs::SetInt("i", DevicePrefs::unexistingInt);
    DevicePrefs::SetFloat("f", DevicePrefs::unexistingFloat);
    DevicePrefs::SetString("s", DevicePrefs::unexistingString());
    EXPECT_EQ(DevicePrefs::GetInt("i", 7), 7);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(DevicePrefs::GetString("s", "none"), "none");
}

TEST_F(DevicePrefsTest, BooleansIgnoreBareKeysButHasKeySeesThem) {
    store().setInt("legacy", 1);
    EXPECT_TRUE(DevicePrefs::HasKey("legacy"));
    // The bare key holds 1, but GetBool does not look there and returns the default, unlike the
    // number and string reads.
    EXPECT_FALSE(DevicePrefs::GetBool("legacy", false));
    DevicePrefs::SetBool("flag", true);
    EXPECT_EQ(store().getInt(prefixed("flag"), -1), 1);
    EXPECT_TRUE(DevicePrefs::GetBool("flag", false));
}
