// The cockpit gauges of a bike from the shipped templates.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/text_mesh.h"
#include "look_fixture.h"
#include "riding/dashboard.h"

namespace {

// Builds a real player bike and reads its gauges after world frames. The tests write the bike's
// speed, revolutions, gear and distance straight into its fields.
struct Gauges : LookFixture {
    CarController* car = nullptr;

    void SetUp() override {
        LookFixture::SetUp();
        car = CarController::InstantiatePlayer(starter().model);
        ASSERT_NE(car, nullptr);
        // A running controller would overwrite the values the tests put into its fields.
        car->setEnabled(false);  // the test sets the bike's state
        car->hideRider(true);    // first person: the gauges show
        world.frame(0.0f);
    }
    // Looks a gauge up by its place under the handlebar, so the tests depend on this path in the
    // bike's template.
    Dashboard& gauge(const char* name) {
        engine::Object* o = car->object().find(std::string("pivotOrbit/body/handlebar/dashboard/gauges/") + name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<Dashboard>();
    }
    // The digital text after the next refresh.
    std::string shown(Dashboard& g) {
        // Digital gauges refresh every tenth of a second, so a frame of 0.11 s is sure to contain
        // a refresh.
        world.frame(0.11f);
        return g.indicatorObj->getComponent<engine::TextMesh>()->text;
    }
};

// One gauge object is switched through all the types. Speed is converted first and rounded up
// afterwards: 99.2 km/h shows 100, and in miles it becomes 61.64 and shows 62. Distance is given
// in metres and shown in kilometres with two decimals.
TEST_F(Gauges, DigitalNumbersRoundUpInThePlayersUnit) {
    Dashboard& speed = gauge("speed_digits");
    EXPECT_EQ(speed.carController, car);
    struct Case {
        DashboardType type;
        bool kmh;
        float speed, rpm, distanceMetres;
        int gear;
        const char* text;
    };
    const Case cases[] = {
        {DashboardType::Speed, true, 99.2f, 0, 0, 1, "100"},
        {DashboardType::Speed, false, 99.2f, 0, 0, 1, "62"},   // 61.64 mph
        {DashboardType::Speed, false, 100.0f, 0, 0, 1, "63"},  // 62.14 mph
        {DashboardType::Speed, true, 0.0f, 0, 0, 1, "0"},
        {DashboardType::Rpm, true, 0, 2999.2f, 0, 1, "3000"},
        {DashboardType::Gear, true, 0, 0, 0, 4, "4"},
        {DashboardType::Distance, true, 0, 0, 3456.7f, 1, "3.46"},
        {DashboardType::Distance, false, 0, 0, 3456.7f, 1, "3.46"},  // km in either unit
    };
    for (const Case& c : cases) {
        speed.dashboardType = c.type;
        DataController::instance()->setSpeedUnitKMH(c.kmh);
        car->currentSpeed = c.speed;
        car->currentRPM = c.rpm;
        car->totalDistance = c.distanceMetres;
        car->currentGear = c.gear;
        EXPECT_EQ(shown(speed), c.text) << static_cast<int>(c.type) << (c.kmh ? " km/h" : " mph");
    }
}

// After the first refresh, 0.05 s is too early and the old 50 stays. Another 0.06 s makes 0.11 s
// in all, past the tenth, and the 80 appears.
TEST_F(Gauges, DigitalNumbersChangeAtMostTenTimesASecond) {
    Dashboard& speed = gauge("speed_digits");
    car->currentSpeed = 50;
    EXPECT_EQ(shown(speed), "50");
    car->currentSpeed = 80;
    world.frame(0.05f);
    EXPECT_EQ(speed.indicatorObj->getComponent<engine::TextMesh>()->text, "50");
    world.frame(0.06f);
    EXPECT_EQ(speed.indicatorObj->getComponent<engine::TextMesh>()->text, "80");
}

// Both map a value in proportion from 0..maxValue onto minAngle..maxAngle. 150 on a scale of 100
// turns the needle to 270, past its end, while the bar is held between its limits: 180 at the top
// and 0 for a negative value.
TEST_F(Gauges, NeedlePassesItsScaleButTheBarStopsAtItsEnd) {
    Dashboard g;
    g.minAngle = 0;
    g.maxAngle = 180;
    g.maxValue = 100;
    EXPECT_FLOAT_EQ(g.needleAngle(50), 90);
    EXPECT_FLOAT_EQ(g.needleAngle(150), 270);
    EXPECT_FLOAT_EQ(g.barScale(150), 180);
    EXPECT_FLOAT_EQ(g.barScale(-20), 0);
}

// A maximum of zero would make the proportion a division by zero, so both functions fall back to
// minAngle. The minimum is 10 here to tell this fallback from a plain zero.
TEST_F(Gauges, AGaugeWithMaximumZeroShowsZero) {
    Dashboard g;
    g.minAngle = 10;
    g.maxAngle = 180;
    g.maxValue = 0;
    for (float value : {0.0f, 50.0f, -5.0f}) {
        EXPECT_FLOAT_EQ(g.needleAngle(value), 10);
        EXPECT_FLOAT_EQ(g.barScale(value), 10);
    }
    // The same rule once more through a frame of the world, so that no invalid angle reaches the
    // needle's transform.
    Dashboard& needle = gauge("speed_needle");
    needle.maxValue = 0;
    car->currentSpeed = 120;
    world.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(needle.indicatorObj->transform.localEulerAngles.z, needle.minAngle);
}

// Needle and bar move in every frame, without the tenth of a second the digits wait, so one frame
// of 1/60 s is enough.
TEST_F(Gauges, TheNeedleAndBarFollowSpeedAndRevolutions) {
    Dashboard& needle = gauge("speed_needle");
    Dashboard& bar = gauge("rpm_bar");
    car->currentSpeed = 150;
    car->currentRPM = car->maxRPM * 0.5f;
    world.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(needle.indicatorObj->transform.localEulerAngles.z, 0.0f);  // half way from 120 to -120
    EXPECT_FLOAT_EQ(bar.indicatorObj->transform.localScale.x, 0.5f);
    DataController::instance()->setSpeedUnitKMH(false);
    world.frame(1 / 60.0f);
    // In miles the needle turns less on the same dial: 150 km/h is about 93.2 mph, and 120 - 240 *
    // 93.2 / 300 is about 45.4 degrees.
    EXPECT_NEAR(needle.indicatorObj->transform.localEulerAngles.z, 120.0f - 240.0f * 150 * Dashboard::milesPerKm / 300,
                1e-3f);
}

}  // namespace
