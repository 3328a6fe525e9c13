// The game's analytics facade: the game's level number on every event it sends.
#include <nlohmann/json.hpp>

#include "core/data_controller.h"
#include "services/facades/do_rovuroriz.h"
#include "services/services_fixture.h"

// Sends events through the facade and reads the latest one back as JSON from the platform's
// analytics record. SetUp starts the layer, adds a DataController on mission 7 and then clears the
// record, so that a test sees only what it sent itself. Mission 7 appears in the events as
// level_id 7001.
class FacadeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // DataController keeps state in the class, beyond the life of an object, so it is reset
        // before the new one is made and again after teardown.
        DataController::resetClassState();
        start();
        data = &world->createObject("data")->addComponent<DataController>();
        data->setCurrentMissionId(7);
        // Starting the layer may have sent events of its own; the test that expects an empty
        // record depends on their removal.
        engine::Platform::current().analytics.clear();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        DataController::resetClassState();
    }
    // With no events this gives a null JSON value, because back() on an empty vector is undefined.
    nlohmann::ordered_json last() {
        const auto& events = engine::Platform::current().analytics.events();
        return events.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(events.back().json);
    }
    DataController* data = nullptr;
};

TEST_F(FacadeTest, CurrencyCarriesTheTypedKeysAndTheMissionLevel) {
    DORovuroriz::LogCurrency("coin", 120, -30, "CARUPGRADE");
    const auto j = last();
    EXPECT_EQ(j["type"], "currency");
    EXPECT_EQ(j["coin_total"], 120);
    EXPECT_EQ(j["coin_diff"], -30);
    EXPECT_EQ(j["source"], "CARUPGRADE");
    EXPECT_EQ(j["level_id"], 7001);
}

TEST_F(FacadeTest, LogEventReplacesTheCallersLevelId) {
    Orvantis::Parameters values{{"level_id", 5}, {"day", 3}};
    DORovuroriz::LogEvent("daily_login", values);
    EXPECT_EQ(last()["level_id"], 7001);
    EXPECT_EQ(last()["day"], 3);
    // The caller's 5 has been overwritten in place. any_cast throws on another type, so this also
    // checks that an int was stored.
    EXPECT_EQ(std::any_cast<int>(*values.find("level_id")), 7001) << "written into the caller's values";
}

TEST_F(FacadeTest, ALevelResultMeasuresItsDurationFromTheStart) {
    DORovuroriz::LogLevelStart("Village", false);
    auto j = last();
    EXPECT_EQ(j["type"], "level_start");
    EXPECT_EQ(j["level_type"], "Village");
    EXPECT_EQ(j["tutorial"], false);
    EXPECT_EQ(j["level_id"], 7001);
    // No frame runs between the start and this result, which is why the duration below is exactly
    // 0.
    DORovuroriz::LogLevelResult(true);
    j = last();
    EXPECT_EQ(j["type"], "level_success");
    EXPECT_EQ(j["level_duration"], 0) << "right after the start";
    DORovuroriz::LogLevelResult(false);
    EXPECT_EQ(last()["type"], "level_failed");
}

TEST_F(FacadeTest, TheEmptyOperationsSendNothing) {
    DORovuroriz::LogScreen("garage");
    DORovuroriz::LogTutorial("step", {{"a", 1}});
    DORovuroriz::LogEventTemp("temp", {{"a", 1}});
    EXPECT_TRUE(engine::Platform::current().analytics.events().empty());
    // A null pointer is accepted and handed back unchanged.
    EXPECT_EQ(DORovuroriz::Stamp(nullptr), nullptr);
}

TEST_F(FacadeTest, StampAddsThePlayersContext) {
    DORovuroriz::map_name = "City";
    Orvantis::Parameters values;
    DORovuroriz::Stamp(&values);
    EXPECT_EQ(std::any_cast<std::string>(*values.find("map_name")), "City");
    EXPECT_TRUE(values.contains("total_coins"));
    EXPECT_TRUE(values.contains("camera"));
    // The name is set on the class, not on an object, so the test empties it itself.
    DORovuroriz::map_name.clear();
}
