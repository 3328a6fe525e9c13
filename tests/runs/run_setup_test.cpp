/*
 * Checks, without a world or a scene, the rules that turn stored choices into a run's game type,
 * lane, weather effect and shaders, and those that fit an opponent's bike to the catalogue. Small
 * builders make the inputs, tables pair them with expected results, and each case's name is put in
 * the trace so that a failure tells which row broke.
 */
#include <gtest/gtest.h>

#include "core/car_data.h"
#include "runs/opponent_bike.h"
#include "runs/run_setup.h"

namespace {

// One row of the table: the choices and the three results that vary by rule. customizedGame has no
// column because the loop derives it from the choices.
struct SetupCase {
    const char* name;
    RunChoices choices;
    GameType type;
    LaneType lane;
    WeatherEffect effect;
};

// The level is fixed on the desert, so rain or snow in these cases comes from the custom weather
// text and not from the winter level.
RunChoices custom(bool racing, float policeRate, std::string weather, LaneType lane = LaneType::Twoway) {
    RunChoices c;
    c.selectedGameType = GameType::Customizable;
    c.customIsRacing = racing;
    c.customPoliceRate = policeRate;
    c.customWeatherMode = std::move(weather);
    c.selectedLaneType = lane;
    c.selectedLevel = LevelType::Desert;
    return c;
}

RunChoices plain(GameType type, LevelType level, WeatherType weather, LaneType lane = LaneType::Twoway) {
    RunChoices c;
    c.selectedGameType = type;
    c.selectedLevel = level;
    c.selectedWeather = weather;
    c.selectedLaneType = lane;
    return c;
}

// The selected level and weather (village, day) differ on purpose from the race's own (city,
// night), so a test can see which pair was used.
RunChoices race(bool snow, bool rain) {
    RunChoices c = plain(GameType::Racing, LevelType::Village, WeatherType::Day);
    c.raceLevel = LevelType::City;
    c.raceWeather = WeatherType::Night;
    c.raceLaneType = LaneType::Twoway;
    c.raceSnow = snow;
    c.raceRain = rain;
    return c;
}

TEST(RunSetup, GameTypeLaneAndWeatherEffectFollowTheChoices) {
    // Where inputs compete, the rows fix the order. The racing flag beats the police rate, and
    // such a race ignores the text "snow". Police at rate 0.4 turns the stored two-way road into
    // one-way. The weather text is case-sensitive, so "Snow" gives no effect. A career race with
    // both flags set gets snow. In free ride, Winter snows by day, rains by night and stays dry in
    // the evening, while Winter2 is dry even by day.
    const SetupCase cases[] = {
        {"custom, no police: free ride on the stored lane", custom(false, 0, ""), GameType::FreeRide, LaneType::Twoway,
         WeatherEffect::None},
        {"custom with police: one-way police", custom(false, 0.4f, ""), GameType::Police, LaneType::Oneway,
         WeatherEffect::None},
        {"custom race: one-way race", custom(true, 0.4f, "snow"), GameType::Racing, LaneType::Oneway,
         WeatherEffect::None},
        {"custom rain falls on the desert", custom(false, 0, "rain"), GameType::FreeRide, LaneType::Twoway,
         WeatherEffect::Rain},
        {"custom snow", custom(false, 0, "snow"), GameType::FreeRide, LaneType::Twoway, WeatherEffect::Snow},
        {"custom unknown weather text", custom(false, 0, "Snow"), GameType::FreeRide, LaneType::Twoway,
         WeatherEffect::None},
        {"free ride winter day", plain(GameType::FreeRide, LevelType::Winter, WeatherType::Day), GameType::FreeRide,
         LaneType::Twoway, WeatherEffect::Snow},
        {"free ride winter night", plain(GameType::FreeRide, LevelType::Winter, WeatherType::Night), GameType::FreeRide,
         LaneType::Twoway, WeatherEffect::Rain},
        {"free ride winter evening", plain(GameType::FreeRide, LevelType::Winter, WeatherType::Evening),
         GameType::FreeRide, LaneType::Twoway, WeatherEffect::None},
        {"free ride second winter by day", plain(GameType::FreeRide, LevelType::Winter2, WeatherType::Day),
         GameType::FreeRide, LaneType::Twoway, WeatherEffect::None},
        {"police is always one-way", plain(GameType::Police, LevelType::City, WeatherType::Day), GameType::Police,
         LaneType::Oneway, WeatherEffect::None},
        {"career race with snow", race(true, true), GameType::Racing, LaneType::Twoway, WeatherEffect::Snow},
        {"career race with rain", race(false, true), GameType::Racing, LaneType::Twoway, WeatherEffect::Rain},
        {"career race dry", race(false, false), GameType::Racing, LaneType::Twoway, WeatherEffect::None},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RunSetup s = resolveRunSetup(c.choices);
        EXPECT_EQ(s.gameType, c.type);
        EXPECT_EQ(s.laneType, c.lane);
        EXPECT_EQ(s.effect, c.effect);
        EXPECT_EQ(s.customizedGame, c.choices.selectedGameType == GameType::Customizable);
    }
}

TEST(RunSetup, ACareerRaceKeepsTheLevelAndTimeOfDaySetBeforeTheScene) {
    const RunSetup s = resolveRunSetup(race(false, false));
    EXPECT_EQ(s.level, LevelType::City);
    EXPECT_EQ(s.weather, WeatherType::Night);
}

TEST(RunSetup, ShadersFollowTheWeatherAndWinterKeepsItsRoad) {
    EXPECT_EQ(runShaders(WeatherEffect::Rain, LevelType::Desert).road, "roadReflectiveSpecularShader");
    EXPECT_EQ(runShaders(WeatherEffect::Rain, LevelType::Desert).sky, "unlitTextureShader");
    EXPECT_EQ(runShaders(WeatherEffect::None, LevelType::City).road, "roadSpecularShader");
    EXPECT_EQ(runShaders(WeatherEffect::None, LevelType::City).sky, "skyBoxShader");
    // An empty road means that no shader is put on the road. Winter gives that result with or
    // without snow, while its sky still gets a shader.
    EXPECT_FALSE(runShaders(WeatherEffect::Snow, LevelType::Winter).road.has_value());
    EXPECT_FALSE(runShaders(WeatherEffect::None, LevelType::Winter).road.has_value());
    EXPECT_EQ(runShaders(WeatherEffect::None, LevelType::Winter).sky, "skyBoxShader");
}

TEST(OpponentBike, OutsideNamesAndNumbersFallBackToOurDefaults) {
    // The first bike has no options set here, while the second has 3 colours, 2 decals and 1 tire,
    // so its valid indexes are 0 to 2, 0 to 1 and just 0.
    std::vector<CarData> catalogue(2);
    catalogue[0].model = "first";
    catalogue[1].model = "second";
    catalogue[1].availableColors.resize(3);
    catalogue[1].availableDecals.resize(2);
    catalogue[1].availableTires.resize(1);
    struct Case {
        const char* name;
        MultiPlayerCarData sent;
        OpponentBike expected;
    };
    auto sent = [](std::string model, int c, int d, int t) {
        MultiPlayerCarData m;
        m.CarModel = std::move(model);
        m.ColorID = c;
        m.DecalID = d;
        m.TireID = t;
        return m;
    };
    // The first row uses the highest valid indexes, the third goes one past them (3, 2, 1). Each
    // bad number becomes 0 while the known model is kept; an unknown model gives the first bike
    // with all numbers at 0.
    const Case cases[] = {
        {"known model, options in range", sent("second", 2, 1, 0), {"second", 2, 1, 0}},
        {"negative numbers", sent("second", -1, -1, -1), {"second", 0, 0, 0}},
        {"numbers equal to the option count", sent("second", 3, 2, 1), {"second", 0, 0, 0}},
        {"unknown model", sent("../../etc/passwd", 1, 1, 1), {"first", 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpponentBike b = checkedOpponentBike(c.sent, catalogue);
        EXPECT_EQ(b.model, c.expected.model);
        EXPECT_EQ(b.colorID, c.expected.colorID);
        EXPECT_EQ(b.decalID, c.expected.decalID);
        EXPECT_EQ(b.tireID, c.expected.tireID);
    }
    // With an empty catalogue there is no first bike to fall back on, so the model comes back
    // empty and a caller has to expect that.
    EXPECT_TRUE(checkedOpponentBike(sent("second", 0, 0, 0), {}).model.empty());
}

}  // namespace
