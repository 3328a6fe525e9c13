// Reading and checking data/races.json into the race catalogue's records.
#include <set>

#include "core/content_reader.h"
#include "core/racing_controller.h"

namespace {

// Checks the fields against each other as well as against their ranges. expected is the type of
// the list being read, so a daily race cannot sit among a map's races, where currentRace() would
// serve it as a career race.
RaceData readRace(const ContentReader& r, RacingType expected) {
    RaceData race;
    race.id = r.integer("id", 0, 1'000'000);
    race.racingType = readEnum<RacingType>(r, "racingType");
    if (race.racingType != expected) r.fail("racingType", "must be " + enumName(expected) + " in this list");
    race.raceMode = readEnum<RaceMode>(r, "raceMode");
    race.weatherType = readEnum<WeatherType>(r, "weatherType");
    race.rain = r.flag("rain");
    race.snow = r.flag("snow");
    if (race.rain && race.snow) r.fail("snow", "a race has rain or snow, not both");
    race.difficulty = r.number("difficulty", 0, 2);
    race.distance = r.number("distance", 100, 100'000);
    race.trafficRate = r.number("trafficRate", 0, 5);
    race.trafficMobility = r.number("trafficMobility", 0, 5);
    race.policeRate = r.number("policeRate", 0, 10);
    race.time = r.number("time", 0, 3600);
    // 0 passes the range check for the sake of the other modes; Timed alone needs more.
    if (race.raceMode == RaceMode::Timed && race.time <= 0) r.fail("time", "a Timed race needs a time limit");
    if (race.raceMode == RaceMode::NoTraffic && race.trafficRate != 0)
        r.fail("trafficRate", "a NoTraffic race has no traffic");
    const ContentReader rivals = r["racers"];
    std::set<RacerLabels> seen;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const auto& v = rivals[i].json();
        const std::string name = v.is_string() ? v.get<std::string>() : std::string();
        const auto& names = EnumNames<RacerLabels>::names;
        const auto* it = std::find(names.begin(), names.end(), name);
        // The position in names is the enum's value, so "Racer3", at index 3, becomes
        // RacerLabels::Racer3; names must stay in the enum's order. Index 0 is Player, who cannot
        // be a rival. The cast below counts on fail() having ended the read.
        if (it == names.end() || it == names.begin()) rivals[i].fail("not a rival's label (Racer1 to Racer20)");
        const auto label = static_cast<RacerLabels>(it - names.begin());
        if (!seen.insert(label).second) rivals[i].fail("\"" + name + "\" rides this race twice");
        race.racers.push_back(label);
    }
    race.prizeCoin = r.integer("prizeCoin", 0, 10'000'000);
    race.prizeXP = r.integer("prizeXP", 0, 10'000'000);
    race.bonusType = readEnum<RaceBonusType>(r, "bonusType");
    race.bonusTime = r.number("bonusTime", 0, 3600);
    // As with the time limit, 0 is accepted unless the bonus depends on it.
    if (race.bonusType == RaceBonusType::WhenFinishInTime && race.bonusTime <= 0)
        r.fail("bonusTime", "a finish-in-time bonus needs a time");
    race.bonusCoin = r.integer("bonusCoin", 0, 10'000'000);
    race.motoRequired = r.integer("motoRequired", 0, 1'000, 0);
    race.raceLock = r.integer("raceLock", 0, 1'000, 0);
    race.isRewardCollected = r.flag("isRewardCollected", false);
    return race;
}

// Keeps the order of the file, since career and daily races are later picked by position. needOne
// is false for the reward races, whose list may be empty. Ids are compared within this one list,
// so two maps may each have a race with id 1.
std::vector<RaceData> readRaces(const ContentReader& list, RacingType expected, bool needOne) {
    if (needOne && list.size() == 0) list.fail("needs at least one race");
    std::vector<RaceData> races;
    std::set<int> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        races.push_back(readRace(list[i], expected));
        // Race ids key the stored bonus state and lose counts.
        if (!ids.insert(races.back().id).second) list[i].fail("id", "is used twice in this list");
    }
    return races;
}

RacerData readRacer(const ContentReader& r, int id) {
    RacerData racer;
    // The id is the entry's position in the racers list, not a value from the file; races refer to
    // a racer by label.
    racer.id = id;
    racer.label = readEnum<RacerLabels>(r, "label");
    racer.stars = r.text("stars");
    const ContentReader a = r["avatar"];
    // Filled by position, so the values must follow AvatarData's member order. Swapping flag and
    // color there would swap them here without a compile error, both being glm::vec4.
    racer.avatar = AvatarData{a.text("name"), a.text("avatar"), a.text("photo"), a.colour("flag"), a.colour("color")};
    // The player's entry is driven by the player's bike, not by a traffic vehicle.
    const bool player = racer.label == RacerLabels::Player;
    racer.vehicleName = r.text("vehicleName", player);
    racer.vehiclePR = r.integer("vehiclePR", 0, 100'000);
    racer.vehiclePhoto = r.text("vehiclePhoto", player);
    return racer;
}

}  // namespace

// The order matters: racers come first to collect the labels, then the lists of races, and last
// the rivals are held against those labels. A map's progress fields keep their defaults here, and
// loadProgress() fills them later.
RaceCatalogue RacingController::read(const ContentReader& file) {
    RaceCatalogue catalogue;
    const ContentReader racerList = file["racers"];
    std::set<RacerLabels> labels;
    for (std::size_t i = 0; i < racerList.size(); ++i) {
        catalogue.racers.push_back(readRacer(racerList[i], static_cast<int>(i)));
        // getRacerDataFromName() returns the first match, so a second card with the same label
        // could never be found.
        if (!labels.insert(catalogue.racers.back().label).second) racerList[i].fail("label", "is used twice");
    }
    if (!labels.contains(RacerLabels::Player)) file.fail("racers", "needs the player's own entry (Player)");

    const ContentReader mapList = file["maps"];
    if (mapList.size() == 0) file.fail("maps", "needs at least one map");
    std::set<LevelType> levels;
    for (std::size_t i = 0; i < mapList.size(); ++i) {
        const ContentReader m = mapList[i];
        Maps map;
        map.name = m.text("name");
        map.levelType = readEnum<LevelType>(m, "levelType");
        // Progress is stored per level type and getMapFromLevelType() takes the first match, so
        // two maps of one type would share their progress.
        if (!levels.insert(map.levelType).second) m.fail("levelType", "has a map already");
        map.races = readRaces(m["races"], RacingType::NormalRacing, true);
        catalogue.maps.push_back(std::move(map));
    }
    catalogue.dailyRaces = readRaces(file["dailyRaces"], RacingType::DailyRacing, true);
    catalogue.rewardRaces = readRaces(file["rewardRaces"], RacingType::RewardRacing, false);

    // Every rival named by a race must have a card and a vehicle.
    const auto checkRivals = [&](const std::vector<RaceData>& races, const ContentReader& list) {
        // The records and the reader's list run in step, one record for each entry, so the same
        // indexes lead to the entry that the message has to name.
        for (std::size_t i = 0; i < races.size(); ++i)
            for (std::size_t k = 0; k < races[i].racers.size(); ++k)
                if (!labels.contains(races[i].racers[k]))
                    list[i]["racers"][k].fail("\"" + enumName(races[i].racers[k]) + "\" is not in the racers list");
    };
    for (std::size_t i = 0; i < catalogue.maps.size(); ++i) checkRivals(catalogue.maps[i].races, mapList[i]["races"]);
    checkRivals(catalogue.dailyRaces, file["dailyRaces"]);
    checkRivals(catalogue.rewardRaces, file["rewardRaces"]);
    return catalogue;
}

RaceCatalogue RacingController::load(const std::filesystem::path& dataDir) {
    return read(ContentReader::open(dataDir, "races.json"));
}
