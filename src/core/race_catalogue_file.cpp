// Reading and checking data/races.json into the race catalogue's records.
#include <algorithm>
#include <set>

#include "core/content_fields.h"
#include "core/racing_controller.h"

using engine::data::Record;

namespace {

RaceData readRace(Record& r, RacingType expected) {
    RaceData race;
    race.id = r.req<int>("id", 0, 1'000'000);
    race.racingType = readEnum<RacingType>(r, "racingType");
    if (race.racingType != expected) r.fail("racingType", "must be " + enumName(expected) + " in this list");
    race.raceMode = readEnum<RaceMode>(r, "raceMode");
    race.weatherType = readEnum<WeatherType>(r, "weatherType");
    race.rain = r.req<bool>("rain");
    race.snow = r.req<bool>("snow");
    if (race.rain && race.snow) r.fail("snow", "a race has rain or snow, not both");
    race.difficulty = r.req<float>("difficulty", 0, 2);
    race.distance = r.req<float>("distance", 100, 100'000);
    race.trafficRate = r.req<float>("trafficRate", 0, 5);
    race.trafficMobility = r.req<float>("trafficMobility", 0, 5);
    race.policeRate = r.req<float>("policeRate", 0, 10);
    race.time = r.req<float>("time", 0, 3600);
    if (race.raceMode == RaceMode::Timed && race.time <= 0) r.fail("time", "a Timed race needs a time limit");
    if (race.raceMode == RaceMode::NoTraffic && race.trafficRate != 0)
        r.fail("trafficRate", "a NoTraffic race has no traffic");
    const auto& rivals = r.array("racers");
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const std::string where = "racers[" + std::to_string(i) + "]";
        const std::string name = rivals[i].is_string() ? rivals[i].get<std::string>() : std::string();
        const auto& names = EnumNames<RacerLabels>::names;
        const auto* it = std::find(names.begin(), names.end(), name);
        if (it == names.end() || it == names.begin()) r.fail(where, "not a rival's label (Racer1 to Racer20)");
        const auto label = static_cast<RacerLabels>(it - names.begin());
        if (std::find(race.racers.begin(), race.racers.end(), label) != race.racers.end())
            r.fail(where, "\"" + name + "\" rides this race twice");
        race.racers.push_back(label);
    }
    race.prizeCoin = r.req<int>("prizeCoin", 0, 10'000'000);
    race.prizeXP = r.req<int>("prizeXP", 0, 10'000'000);
    race.bonusType = readEnum<RaceBonusType>(r, "bonusType");
    race.bonusTime = r.req<float>("bonusTime", 0, 3600);
    if (race.bonusType == RaceBonusType::WhenFinishInTime && race.bonusTime <= 0)
        r.fail("bonusTime", "a finish-in-time bonus needs a time");
    race.bonusCoin = r.req<int>("bonusCoin", 0, 10'000'000);
    race.motoRequired = r.opt<int>("motoRequired", 0, 0, 1'000);
    race.raceLock = r.opt<int>("raceLock", 0, 0, 1'000);
    race.isRewardCollected = r.opt<bool>("isRewardCollected", false);
    r.done();
    return race;
}

std::vector<RaceData> readRaces(Record& owner, std::string_view key, RacingType expected, bool needOne = true) {
    const std::size_t count = owner.array(key).size();
    if (needOne && count == 0) owner.fail(key, "needs at least one race");
    std::vector<RaceData> races;
    std::set<int> ids;
    for (std::size_t i = 0; i < count; ++i) {
        Record r = owner.at(key, i);
        races.push_back(readRace(r, expected));
        // Race ids key the stored bonus state and lose counts.
        if (!ids.insert(races.back().id).second) r.fail("id", "is used twice in this list");
    }
    return races;
}

RacerData readRacer(Record& r, int id) {
    RacerData racer;
    racer.id = id;
    racer.label = readEnum<RacerLabels>(r, "label");
    racer.stars = r.req<std::string>("stars");
    Record a = r.child("avatar");
    racer.avatar.name = a.req<std::string>("name");
    racer.avatar.avatar = a.req<std::string>("avatar");
    racer.avatar.photo = a.req<std::string>("photo");
    racer.avatar.flag = readColour(a, "flag");
    racer.avatar.color = readColour(a, "color");
    a.done();
    racer.vehicleName = r.req<std::string>("vehicleName");
    // The player's entry rides the player's own bike, not a traffic vehicle.
    if (racer.vehicleName.empty() && racer.label != RacerLabels::Player) r.fail("vehicleName", "empty");
    racer.vehiclePR = r.req<int>("vehiclePR", 0, 100'000);
    racer.vehiclePhoto = r.req<std::string>("vehiclePhoto");
    r.done();
    return racer;
}

}  // namespace

RaceCatalogue RacingController::read(Record& file) {
    RaceCatalogue catalogue;
    std::set<RacerLabels> labels;
    const std::size_t racerCount = file.array("racers").size();
    for (std::size_t i = 0; i < racerCount; ++i) {
        Record r = file.at("racers", i);
        catalogue.racers.push_back(readRacer(r, static_cast<int>(i)));
        if (!labels.insert(catalogue.racers.back().label).second) r.fail("label", "is used twice");
    }
    if (!labels.contains(RacerLabels::Player)) file.fail("racers", "needs the player's own entry (Player)");

    const std::size_t mapCount = file.array("maps").size();
    if (mapCount == 0) file.fail("maps", "needs at least one map");
    std::set<LevelType> levels;
    for (std::size_t i = 0; i < mapCount; ++i) {
        Record m = file.at("maps", i);
        Maps map;
        map.name = m.req<std::string>("name");
        map.levelType = readEnum<LevelType>(m, "levelType");
        if (!levels.insert(map.levelType).second) m.fail("levelType", "has a map already");
        map.races = readRaces(m, "races", RacingType::NormalRacing);
        m.done();
        catalogue.maps.push_back(std::move(map));
    }
    catalogue.dailyRaces = readRaces(file, "dailyRaces", RacingType::DailyRacing);
    catalogue.rewardRaces = readRaces(file, "rewardRaces", RacingType::RewardRacing, false);
    file.done();

    // Every rival a race names needs a card and a vehicle.
    const auto checkRivals = [&](const std::vector<RaceData>& races, const std::string& where) {
        for (std::size_t i = 0; i < races.size(); ++i)
            for (std::size_t k = 0; k < races[i].racers.size(); ++k)
                if (!labels.contains(races[i].racers[k]))
                    file.fail(where + "[" + std::to_string(i) + "].racers[" + std::to_string(k) + "]",
                              "\"" + enumName(races[i].racers[k]) + "\" is not in the racers list");
    };
    for (std::size_t i = 0; i < catalogue.maps.size(); ++i)
        checkRivals(catalogue.maps[i].races, "maps[" + std::to_string(i) + "].races");
    checkRivals(catalogue.dailyRaces, "dailyRaces");
    checkRivals(catalogue.rewardRaces, "rewardRaces");
    return catalogue;
}

RaceCatalogue RacingController::load() {
    const auto json = engine::data::loadJson("races.json");
    Record file(json, engine::data::displayName("races.json"), "");
    return read(file);
}
