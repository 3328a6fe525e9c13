// The layer's settings record: read from data/, and every part copes without it.
#include "../engine/data_dir_fixture.h"
#include "engine/core/display_settings.h"
#include "engine/data/content.h"
#include "engine/log/log.h"
#include "services/core/app.h"
#include "services/core/device_prefs.h"
#include "services/core/orvantis_settings.h"
#include "services/services_fixture.h"

using Orvantis::OrvantisSettings;

// Reads the settings record in three conditions: as shipped, with a field of the wrong type, and
// absent. A TempDataDir stands in for the data folder in the last two. A broken record throws,
// whereas a missing one gives null and a log entry, and the layer still starts.
TEST_F(ServicesTest, TheShippedRecordReadsWithTheAndroidPlatformActive) {
    OrvantisSettings* s = OrvantisSettings::ins();
    ASSERT_NE(s, nullptr);
    // The active platform is a pointer to the record's own member, so the addresses are compared,
    // not just the contents.
    ASSERT_EQ(s->platform, &s->platform_Android);
    EXPECT_EQ(s->platform->PlatformKey, "Android");
    EXPECT_EQ(s->platform_IOS.PlatformKey, "IOS");
    EXPECT_FALSE(s->platform->IronSourceKey.empty());
    EXPECT_EQ(s->AdManagerVersion, 1);
    EXPECT_EQ(s->LogLevel, Orvantis::LogLevel::WARNING);
    EXPECT_FALSE(s->DebugFreeAdverts) << "free adverts only behind an explicit debug setting";
}

TEST_F(ServicesTest, AMalformedRecordNamesTheFileAndField) {
    TempDataDir data;
    // Text stands where a number belongs, so the JSON itself parses and only the field's type is
    // wrong.
    data.write(OrvantisSettings::kFile, R"({"PushInterval": "soon"})");
    try {
        OrvantisSettings::ins();
        FAIL() << "a broken record must stop the start";
    } catch (const engine::data::ContentError& e) {
        // Both the path and the field must be in the message, since either alone would not lead to
        // the faulty entry.
        EXPECT_NE(std::string(e.what()).find("data/services/OrvantisSettings.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("PushInterval"), std::string::npos) << e.what();
    }
}

TEST_F(ServicesTest, WithoutTheRecordTheLayerStartsAndLogsIt) {
    TempDataDir data;  // no settings record in it
    engine::LogCapture log;
    EXPECT_EQ(OrvantisSettings::ins(), nullptr);
    EXPECT_TRUE(log.contains("OrvantisSettings:null"));
    start();
    ASSERT_NE(Orvantis::App::ins, nullptr);
    EXPECT_EQ(engine::DisplaySettings::current().targetFrameRate, 60);
    Orvantis::DevicePrefs::SetString("s", "v");
    EXPECT_EQ(Orvantis::DevicePrefs::GetString("s", "d"), "v");
    // With no record to supply a marker, the built-in one is written, and reading it must give the
    // default "d" instead of the marker text.
    Orvantis::DevicePrefs::SetString("s", Orvantis::DevicePrefs::unexistingString());
    EXPECT_EQ(Orvantis::DevicePrefs::GetString("s", "d"), "d") << "the built-in marker stands in";
    frames(3);
}
