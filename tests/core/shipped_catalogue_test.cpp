/*
 * Loads the shipped bike and race catalogues and checks relations between their entries, then
 * feeds faulty JSON to the same readers and checks the error text. The catalogue tests go through
 * BikeCatalogue::load and RacingController::load. The error tests build their JSON here, wrap it
 * in a Record that carries the file name used in messages, and expect a ContentError. The bike
 * test also puts an in-memory key-value store in place before it creates a DataController, because
 * it compares prices with the coins of a fresh profile.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/store/key_value_store.h"

namespace {

using engine::data::ContentError;
using engine::data::Record;

TEST(ShippedCatalogue, BikesCoverEveryPathOfTheGarage) {
    const BikeCatalogue catalogue = BikeCatalogue::load();
    // Fatal on failure, because the coin checks below index cars[0] and cars[1].
    ASSERT_GE(catalogue.cars.size(), 10u);
    // These sets collect the values seen over the whole catalogue; their sizes are checked after
    // the loop to show that the bikes differ enough to reach each case.
    std::set<bool> extraLife, withNitro;
    std::set<int> gears;
    std::set<std::string> models;
    for (std::size_t i = 0; i < catalogue.cars.size(); ++i) {
        const CarData& car = catalogue.cars[i];
        SCOPED_TRACE(car.model);
        EXPECT_EQ(car.index, static_cast<int>(i));
        // insert reports false in second for a name already present, so two bikes with one model
        // name fail here.
        EXPECT_TRUE(models.insert(car.model).second);
        EXPECT_GE(car.maxEngineGear, 1);
        EXPECT_GT(car.size.x, 0);
        EXPECT_GT(car.size.y, 0);
        // A bike at price 0 would have free upgrades; the prices rise along the carousel.
        EXPECT_GT(car.price, i == 0 ? 0 : catalogue.cars[i - 1].price);
        extraLife.insert(car.hasExtraLife);
        withNitro.insert(car.maxUpgradedNitro() > 0);
        gears.insert(car.maxEngineGear);
        // These three stop the test on an empty list; front() on an empty vector below would be
        // undefined.
        ASSERT_FALSE(car.availableColors.empty());
        ASSERT_FALSE(car.availableDecals.empty());
        ASSERT_FALSE(car.availableTires.empty());
        EXPECT_EQ(car.availableDecals.front().folder, "0");  // the first decal is none
        for (std::size_t n = 0; n < car.availableColors.size(); ++n)
            EXPECT_EQ(car.availableColors[n].index, static_cast<int>(n));
    }
    // A fresh profile buys the first bike with its starting coins, and needs several runs for the next.
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
    {
        // The inner scope ends the world, and the DataController in it, before resetClassState
        // clears what the class keeps between instances.
        engine::World world;
        const int startingCoins = world.createObject("data")->addComponent<DataController>().coins();
        EXPECT_LE(catalogue.cars[0].price, startingCoins);
        // The second bike must cost more than what is left after the first. With 1000 starting
        // coins and a first bike at 800, the second would have to cost more than 200.
        EXPECT_GT(catalogue.cars[1].price, startingCoins - catalogue.cars[0].price);
    }
    DataController::resetClassState();
    // A set of bool reaches size 2 only when both true and false occurred, so some bikes have the
    // feature and some do not.
    EXPECT_EQ(extraLife.size(), 2u);
    EXPECT_EQ(withNitro.size(), 2u);
    EXPECT_GE(gears.size(), 2u);
    for (const auto& id : catalogue.collectionAchievements) EXPECT_FALSE(id.empty());
    EXPECT_NE(catalogue.getCountryFromCode("TR"), nullptr);
}

TEST(ShippedCatalogue, RacesFollowTheCareer) {
    const RaceCatalogue races = RacingController::load();
    // The order of this array is the order the maps must have in the content, so adding or moving
    // a map means changing both.
    const LevelType career[] = {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City,
                                LevelType::Winter2, LevelType::City2,  LevelType::Desert2};
    // Fatal, since the loop below uses the map index to read career.
    ASSERT_EQ(races.maps.size(), std::size(career));
    std::set<RaceMode> modes;
    std::set<RacerLabels> racers;
    for (const RacerData& r : races.racers) racers.insert(r.label);
    EXPECT_TRUE(racers.contains(RacerLabels::Player));
    // Each rival label in a race needs an entry in the racers list; the label is printed when one
    // is absent.
    const auto checkRivals = [&](const RaceData& race) {
        for (RacerLabels rival : race.racers) EXPECT_TRUE(racers.contains(rival)) << enumName(rival);
    };
    for (std::size_t i = 0; i < races.maps.size(); ++i) {
        const Maps& map = races.maps[i];
        SCOPED_TRACE(map.name);
        EXPECT_EQ(map.levelType, career[i]);
        ASSERT_FALSE(map.races.empty());
        // The boss race closes each map. The assertion above makes back() valid.
        EXPECT_EQ(map.races.back().raceMode, RaceMode::Boss);
        for (const RaceData& race : map.races) {
            modes.insert(race.raceMode);
            checkRivals(race);
            EXPECT_EQ(race.racingType, RacingType::NormalRacing);
            // Only timed races may come without rivals.
            if (race.raceMode != RaceMode::Timed) {
                EXPECT_FALSE(race.racers.empty()) << race.id;
            }
        }
    }
    // Each value of RaceMode must appear in at least one map race; daily and reward races are not
    // counted here.
    EXPECT_EQ(modes.size(), enumCount<RaceMode>());
    // The daily bonus counts up to day six.
    EXPECT_EQ(races.dailyRaces.size(), 6u);
    EXPECT_FALSE(races.rewardRaces.empty());
    for (const auto& race : races.dailyRaces) checkRivals(race);
    for (const auto& race : races.rewardRaces) checkRivals(race);
}

// Each case puts an intact bike first and a faulty one second, so the expected paths start with
// bikes[1] and prove that the index in the message is the entry's own. The edited copies keep
// model "A", so these cases also show that a fault in a field is reported ahead of the repeated
// name.
TEST(ContentErrors, NameTheFileAndTheEntry) {
    const std::string bike =
        R"({"model":"A","rider":"Biker","suitIndex":0,"price":0,"hasExtraLife":false,"maxSpeed":150,)"
        R"("braking":40,"handling":30,"acceleration":12,"nitro":0,"maxSpeedMaxUpgrades":5,"brakingMaxUpgrades":5,)"
        R"("handlingMaxUpgrades":5,"accelerationMaxUpgrades":5,"nitroMaxUpgrades":0,"engineSoundID":"single",)"
        R"("maxEngineGear":4,"size":[0.7,1.9],"hoodCameraOffset":[0,1,0],"backCameraOffset":[0,2,-5],)"
        R"("availableColors":[{"price":0,"mainColor":[1,0,0],"specColor":[1,1,1],"reflection":1}],)"
        R"("availableDecals":[{"price":0,"folder":"0","color":[1,1,1]}],)"
        R"("availableTires":[{"price":0,"mainColor":[0,0,0],"specColor":[1,1,1],"reflection":0.2}]})";
    // Changes the first match of `from` in a copy of the bike. The text must occur in it: if find
    // returns npos, replace throws std::out_of_range.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string b = bike;
        b.replace(b.find(from), from.size(), to);
        return R"({"bikes":[)" + bike + "," + b + "]}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {edited(R"("price":0,"hasExtraLife")", R"("hasExtraLife")"), "data/bikes.json: bikes[1].price: missing"},
        {edited(R"("maxEngineGear":4)", R"("maxEngineGear":0)"),
         "data/bikes.json: bikes[1].maxEngineGear: out of range"},
        {edited(R"("suitIndex")", R"("suitIndx")"), "data/bikes.json: bikes[1].suitIndex: missing"},
        {edited(R"("folder":"0",)", R"("folder":"0","colour":[1,1,1],)"),
         "data/bikes.json: bikes[1].availableDecals[0].colour: unknown field"},
        {edited(R"("rider":"Biker")", R"("rider":"Ghost")"),
         "data/bikes.json: bikes[1].rider: unknown value \"Ghost\""},
        {edited(R"("size":[0.7,1.9])", R"("size":[0,1.9])"), "data/bikes.json: bikes[1].size: width and length"},
        {R"({"bikes":[)" + bike + "," + bike + "]}", "data/bikes.json: bikes[1].model: \"A\" is used twice"},
    };
    for (const auto& [text, message] : cases) {
        try {
            const auto json = nlohmann::json::parse(text);
            Record file(json, "data/bikes.json", "");
            BikeCatalogue::readCars(file);
            // Reached only if the reader threw nothing.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ContentError& e) {
            // A substring match, so the exception text may hold more than the expected part, as
            // with the size message.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// Racer1 has an entry in the racers list and is used in the map race, so that race passes. Racer4
// has none and appears only in the daily race, which is where the message must point.
TEST(ContentErrors, RivalWithoutACardIsRefused) {
    // Builds one complete race object in which only the racing type and the single rival vary.
    const auto race = [](const char* type, const char* rival) {
        return std::string(R"({"id":0,"racingType":")") + type +
               R"(","raceMode":"Boss","weatherType":"Day","rain":false,"snow":false,"difficulty":0.5,)"
               R"("distance":3000,"trafficRate":1,"trafficMobility":0.5,"policeRate":0,"time":0,"racers":[")" +
               rival + R"("],"prizeCoin":100,"prizeXP":10,"bonusType":"None","bonusTime":0,"bonusCoin":0})";
    };
    const std::string text =
        R"({"racers":[{"label":"Player","stars":"s","avatar":{"name":"P","avatar":"a","photo":"p","flag":[1,1,1],)"
        R"("color":[1,1,1]},"vehicleName":"","vehiclePR":0,"vehiclePhoto":""},{"label":"Racer1","stars":"s",)"
        R"("avatar":{"name":"R","avatar":"a","photo":"p","flag":[1,1,1],"color":[1,1,1]},"vehicleName":"v",)"
        R"("vehiclePR":200,"vehiclePhoto":"v"}],"maps":[{"name":"M","levelType":"Village","races":[)" +
        race("NormalRacing", "Racer1") + R"(]}],"dailyRaces":[)" + race("DailyRacing", "Racer4") +
        R"(],"rewardRaces":[]})";
    try {
        const auto json = nlohmann::json::parse(text);
        Record file(json, "data/races.json", "");
        RacingController::read(file);
        ADD_FAILURE() << "accepted a rival without a card";
    } catch (const ContentError& e) {
        // Compares the whole message, including the position of the rival inside the race.
        EXPECT_STREQ(e.what(), "data/races.json: dailyRaces[0].racers[0]: \"Racer4\" is not in the racers list");
    }
}

}  // namespace
