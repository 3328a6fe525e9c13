/*
 * Starts the ApplicationController on a real profile and checks what the start writes, repairs and
 * counts. Most tests build a ProfileProcess and call startApplication(), then look at the
 * controller, the key-value store or the log. Where a value has to be in place before the start,
 * it is set between those two calls. Tests about later launches close one process and open another
 * on the same profile path.
 */
#include <gtest/gtest.h>

#include "core/bike_catalogue.h"
#include "engine/log/log.h"
#include "profile_process.h"

namespace {

class ApplicationStart : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path profile = dir / "profile.db";
};

TEST_F(ApplicationStart, FirstLaunchRecordsTheVersionOnceThenSecondLaunchLeavesIt) {
    {
        // Opened before the process, so lines logged during its construction are caught too.
        engine::LogCapture log;
        test::ProfileProcess first(profile);
        first.startApplication();
        EXPECT_TRUE(ApplicationController::isFirstLaunch);
        EXPECT_EQ(DataController::launchCount(), 1);
        auto& store = engine::KeyValueStore::current();
        EXPECT_EQ(store.getString("firstlaunch_check_version"), "1.4.11");
        EXPECT_EQ(store.getString("maplock_check_version"), "1.4.11");
        EXPECT_NE(log.text().find("FIRST_LAUNCH"), std::string::npos);
        // An older build's record: the second launch must not overwrite it.
        store.setString("firstlaunch_check_version", "1.3.0");
    }
    engine::LogCapture log;
    test::ProfileProcess second(profile);
    second.startApplication();
    // The flag is static and was true after the first launch in this same test program, so the
    // second start has to set it back.
    EXPECT_FALSE(ApplicationController::isFirstLaunch);
    EXPECT_EQ(DataController::launchCount(), 2);
    EXPECT_EQ(engine::KeyValueStore::current().getString("firstlaunch_check_version"), "1.3.0");
    EXPECT_EQ(log.text().find("FIRST_LAUNCH"), std::string::npos);
}

TEST_F(ApplicationStart, ACopyArrivingWithALaterSceneRemovesItselfWithoutStartingAgain) {
    test::ProfileProcess process(profile);
    auto& kept = process.startApplication();
    // The object is created active, so the component wakes inside addComponent() and has already
    // marked its object destroyed when the next line asks.
    auto& copy = process.world().createObject("ApplicationController")->addComponent<ApplicationController>();
    EXPECT_TRUE(copy.object().isDestroyed());
    // A whole frame passes before the search, so the count of one is what remains after the
    // destroyed copy has been dealt with.
    process.world().frame(engine::Time::fixedStep);
    EXPECT_EQ(ApplicationController::instance(), &kept);
    EXPECT_TRUE(kept.object().isKept());
    EXPECT_EQ(process.world().findObjectsOfType<ApplicationController>().size(), 1u);
    EXPECT_EQ(DataController::launchCount(), 1);
}

TEST_F(ApplicationStart, CameraModeNoneBecomesHoodAndAChosenModeStays) {
    const std::pair<CameraMode, CameraMode> cases[] = {
        {CameraMode::NONE, CameraMode::HOOD}, {CameraMode::TOP, CameraMode::TOP}, {CameraMode::BACK, CameraMode::BACK}};
    for (const auto& [stored, expected] : cases) {
        // A new folder for each case, so no camera mode carries over from the one before.
        test::TempDir fresh;
        test::ProfileProcess process(fresh / "profile.db");
        // Stored before the start because the start is what replaces NONE. Afterwards NONE would
        // simply stay.
        process.data->setCameraMode(stored);
        process.startApplication();
        EXPECT_EQ(process.data->cameraMode(), expected) << enumName(stored);
    }
}

TEST_F(ApplicationStart, StartUpNumbersTheCatalogueAndUnknownModelsGiveTheFirstBike) {
    test::ProfileProcess process(profile);
    // Created inactive (the last argument), so the controller does not wake until setActive(true)
    // and the catalogue can be filled and spoiled first.
    auto& app =
        process.world().createObject("ApplicationController", nullptr, false)->addComponent<ApplicationController>();
    app.cars = BikeCatalogue::load().cars;
    // An ASSERT, because cars[2] is read further down.
    ASSERT_GE(app.cars.size(), 3u);
    for (CarData& car : app.cars) {
        // Deliberately wrong numbers: had the start left an index alone, 99 or 42 would show up
        // instead of the position in the list.
        car.index = 99;
        for (auto& c : car.availableColors) c.index = 99;
        for (auto& d : car.availableDecals) d.index = 42;
    }
    app.object().setActive(true);
    process.world().frame(engine::Time::fixedStep);
    for (std::size_t i = 0; i < app.cars.size(); ++i) {
        EXPECT_EQ(app.cars[i].index, static_cast<int>(i));
        for (std::size_t n = 0; n < app.cars[i].availableColors.size(); ++n)
            EXPECT_EQ(app.cars[i].availableColors[n].index, static_cast<int>(n));
        for (std::size_t n = 0; n < app.cars[i].availableDecals.size(); ++n)
            EXPECT_EQ(app.cars[i].availableDecals[n].index, static_cast<int>(n));
    }
    // An unknown model gives the first bike, not null. The result points into app.cars, so the
    // comparison is by address.
    EXPECT_EQ(ApplicationController::getCarWithModel("no such bike"), &app.cars.front());
    EXPECT_EQ(ApplicationController::getCarWithModel(app.cars[2].model), &app.cars[2]);
}

TEST_F(ApplicationStart, FirstLaunchVersionTexts) {
    // The dots are dropped and the rest is read as one number: "1.4.11" gives 1411. One part that
    // is not a number spoils the whole text, so "1.4.x" gives 0 and not 14.
    const std::pair<const char*, int> cases[] = {{"1.4.11", 1411}, {"", 0}, {"abc", 0}, {"1.4.x", 0}};
    test::ProfileProcess process(profile);
    for (const auto& [text, value] : cases) {
        engine::KeyValueStore::current().setString("firstlaunch_check_version", text);
        EXPECT_EQ(ApplicationController::GetFirstLaunchBuildVersionIntValue(), value) << '"' << text << '"';
    }
}

TEST_F(ApplicationStart, PlayedTimeAddsUpAcrossPausesAndProcesses) {
    {
        test::ProfileProcess process(profile);
        auto& app = process.startApplication();
        // startApplication() accounts for one frame itself: 119 more make 120, which is 2 seconds
        // at 60 frames a second.
        for (int i = 0; i < 119; ++i) process.world().frame(engine::Time::fixedStep);
        process.world().applicationPause(true);
        EXPECT_NEAR(app.totalPlayedSeconds, 2.0f, 1e-3f);
        process.world().applicationPause(false);
        // Read after the resume as well, which must not add the same two seconds again.
        EXPECT_NEAR(engine::KeyValueStore::current().getFloat("totalPlayedSeconds"), 2.0f, 1e-3f);
    }
    test::ProfileProcess process(profile);
    auto& app = process.startApplication();
    for (int i = 0; i < 59; ++i) process.world().frame(engine::Time::fixedStep);
    // 2 stored seconds plus this session's 60 frames, again counting the one from the start.
    EXPECT_NEAR(app.totalPlayTime().count(), 3.0, 1e-3);
    // Replaces the stored part only. The session's own time still counts on top, so after one more
    // frame the total is 10 seconds plus 61 frames.
    app.SetTotalPlayedSeconds(10);
    process.world().frame(engine::Time::fixedStep);
    EXPECT_NEAR(app.totalPlayTime().count(), 10.0 + 61.0 / 60.0, 1e-3);
}

}  // namespace
