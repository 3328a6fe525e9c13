/*
 * Keeps the career's progress and answers which race is being played. On each map lastRaceId is
 * the furthest race opened, while currentRaceId is the one chosen to ride. loadProgress() and
 * setCurrentMap() copy lastRaceId from the player data, setToNextRace() moves it on, and
 * storeProgress() writes it back. The map, race and racer pointers handed out lead into this
 * object's own data, so callers do not own them.
 */
#include "core/racing_controller.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "core/data_controller.h"
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "services/facades/do_rovuroriz.h"

namespace {

// nextInCareer() walks this order, so a level type left out here is never opened by
// setToNextRace().
constexpr LevelType careerOrder[] = {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City,
                                     LevelType::Winter2, LevelType::City2,  LevelType::Desert2};

// Turns stored progress into a race that can be ridden: on a map of 10 races -1 gives 0, 4 stays 4
// and 10 gives 9. A map without races gives 0, which currentRace() then refuses.
int clampRace(int raceId, const Maps& map) {
    const int last = std::max(0, static_cast<int>(map.races.size()) - 1);
    return std::clamp(raceId, 0, last);
}

int storedProgress(LevelType level) {
    if (DataController* data = DataController::instance()) return data->getCurrentRaceIdForLevel(level);
    xDebug::LogError(
        fmt::format("RacingController: no player data in the scene; treating {} as a fresh map", enumName(level)));
    // The state of a new player: Village open at its first race, the other maps locked.
    return level == LevelType::Village ? 0 : -1;
}

}  // namespace

// Looks the object up on demand, so a caller may come before awake() has run; a found object is
// remembered until its onDestroy().
RacingController* RacingController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<RacingController>(true);
    return _instance;
}

// The old lists are freed here, so a map or race pointer taken earlier must not be used
// afterwards. currentMapId is left alone, and currentMap() clamps it if the new list is shorter.
void RacingController::setCatalogue(RaceCatalogue catalogue) {
    maps = std::move(catalogue.maps);
    rewardRaces = std::move(catalogue.rewardRaces);
    dailyRaces = std::move(catalogue.dailyRaces);
    racers = std::move(catalogue.racers);
}

void RacingController::awake() {
    // instance() may have found this very object before it awoke, hence the test against this. A
    // second object removes itself before it touches any progress.
    if (_instance && _instance != this) {
        object().destroy();
        return;
    }
    _instance = this;
    object().keepAcrossLoads();
    loadProgress();
}

void RacingController::onDestroy() {
    // A duplicate destroyed by awake() must not clear the pointer to the surviving object.
    if (_instance == this) _instance = nullptr;
}

// Only lastRaceId is stored; the race chosen to ride is not.
void RacingController::storeProgress(const Maps& map) {
    if (DataController* data = DataController::instance())
        data->setCurrentRaceIdForLevel(map.levelType, map.lastRaceId);
    else
        xDebug::LogError(fmt::format("RacingController: no player data in the scene; progress of {} not stored",
                                     enumName(map.levelType)));
}

void RacingController::loadProgress() {
    for (Maps& map : maps) {
        map.lastRaceId = storedProgress(map.levelType);
        map.currentRaceId = clampRace(map.lastRaceId, map);
    }
    // Older profiles could finish a map without opening the next one; mend that once.
    auto& store = engine::KeyValueStore::current();
    if (!store.getBool("RacesCorrected", false)) {
        for (std::size_t i = 0; i + 1 < maps.size(); ++i) {
            Maps& next = maps[i + 1];
            // On a map of 5 races lastRaceId 5 means finished, so a next map still at -1 opens at
            // 0; one already at 0 or more keeps its progress.
            if (maps[i].lastRaceId >= static_cast<int>(maps[i].races.size()) && next.lastRaceId == -1) {
                next.lastRaceId = 0;
                next.currentRaceId = 0;
                storeProgress(next);
            }
        }
        store.setBool("RacesCorrected", true);
    }
    Maps* city2 = getMapFromLevelType(LevelType::City2);
    Maps* desert2 = getMapFromLevelType(LevelType::Desert2);
    // This pair is checked on every load, outside the flag, so profiles already marked as
    // corrected get it too. currentRaceId needs no change, as clampRace() has already turned -1
    // into 0.
    if (city2 && desert2 && city2->lastRaceId >= static_cast<int>(city2->races.size()) && desert2->lastRaceId == -1) {
        desert2->lastRaceId = 0;
        storeProgress(*desert2);
    }
}

Maps* RacingController::currentMap() {
    if (maps.empty()) {
        xDebug::LogError(fmt::format("RacingController: the catalogue has no maps"));
        return nullptr;
    }
    const int last = static_cast<int>(maps.size()) - 1;
    if (currentMapId < 0 || currentMapId > last) {
        xDebug::LogError(fmt::format("RacingController: map {} is not in the catalogue; using map {}", currentMapId,
                                     std::clamp(currentMapId, 0, last)));
        // Written back, so a bad id is logged once and not on every call.
        currentMapId = std::clamp(currentMapId, 0, last);
    }
    return &maps[static_cast<std::size_t>(currentMapId)];
}

// currentRacingType decides which list and which index count. Online and reward racing give null
// without a log line. A customized race is returned by its address inside customizedRace, so the
// pointer lasts only until that is reset.
RaceData* RacingController::currentRace() {
    switch (currentRacingType) {
        case RacingType::NormalRacing: {
            Maps* map = currentMap();
            if (!map) return nullptr;
            if (map->currentRaceId < 0 || map->currentRaceId >= static_cast<int>(map->races.size())) {
                xDebug::LogError(
                    fmt::format("RacingController: race {} is not on map {}", map->currentRaceId, map->name));
                return nullptr;
            }
            return &map->races[static_cast<std::size_t>(map->currentRaceId)];
        }
        case RacingType::DailyRacing:
            if (currentBonusDay < 1 || currentBonusDay > static_cast<int>(dailyRaces.size())) {
                xDebug::LogError(fmt::format("RacingController: no daily race for bonus day {} ({} daily races)",
                                             currentBonusDay, dailyRaces.size()));
                return nullptr;
            }
            return &dailyRaces[static_cast<std::size_t>(currentBonusDay - 1)];
        case RacingType::Customized: return customizedRace ? &*customizedRace : nullptr;
        case RacingType::OnlineRacing:
        case RacingType::RewardRacing: break;
    }
    return nullptr;
}

Maps* RacingController::getMapFromLevelType(LevelType type) {
    const auto it = std::find_if(maps.begin(), maps.end(), [type](const Maps& m) { return m.levelType == type; });
    return it == maps.end() ? nullptr : &*it;
}

void RacingController::setCurrentMap(int id) {
    if (maps.empty()) {
        xDebug::LogError(fmt::format("RacingController: the catalogue has no maps"));
        return;
    }
    const int last = static_cast<int>(maps.size()) - 1;
    if (id < 0 || id > last) {
        xDebug::LogError(
            fmt::format("RacingController: map {} is not in the catalogue; using map {}", id, std::clamp(id, 0, last)));
        id = std::clamp(id, 0, last);
    }
    currentMapId = id;
    Maps& map = maps[static_cast<std::size_t>(id)];
    // Read afresh even if the map was current already, so the choice jumps to the furthest open
    // race.
    map.lastRaceId = storedProgress(map.levelType);
    map.currentRaceId = clampRace(map.lastRaceId, map);
}

std::optional<LevelType> RacingController::nextInCareer(LevelType type) {
    const auto* it = std::find(std::begin(careerOrder), std::end(careerOrder), type);
    if (it == std::end(careerOrder) || it + 1 == std::end(careerOrder)) return std::nullopt;
    return *(it + 1);
}

// Moves the progress, not the choice: currentRaceId stays as it is. With 5 races, winning race 2
// while 2 is the furthest sets lastRaceId to 3 and returns true; replaying 2 with 4 open leaves it
// at 4 and also returns true. A first win of race 4 sets it to 5, opens the next map if that is
// locked, and returns false.
bool RacingController::setToNextRace() {
    Maps* map = currentMap();
    if (!map) return false;
    const int c = map->currentRaceId;
    const int n = static_cast<int>(map->races.size());
    const int r = map->lastRaceId;
    if (c < n - 1) {
        if (c == r) map->lastRaceId = r + 1;
        storeProgress(*map);
        return true;
    }
    if (c == r) {
        map->lastRaceId = r + 1;
        storeProgress(*map);
    }
    if (const auto next = nextInCareer(map->levelType)) {
        Maps* nextMap = getMapFromLevelType(*next);
        // Only a locked map is opened; replaying the last race must not throw a started map back
        // to 0.
        if (nextMap && nextMap->lastRaceId == -1) {
            nextMap->lastRaceId = 0;
            storeProgress(*nextMap);
        }
    }
    return false;
}

// Here id is a position on the current map, not RaceData::id.
RaceData* RacingController::getRaceData(int id) {
    Maps* map = currentMap();
    if (!map || id < 0 || id >= static_cast<int>(map->races.size())) {
        xDebug::LogError(fmt::format("RacingController: race {} is not on the current map", id));
        return nullptr;
    }
    return &map->races[static_cast<std::size_t>(id)];
}

const RacerData* RacingController::getRacerDataFromName(RacerLabels name) const {
    const auto it = std::find_if(racers.begin(), racers.end(), [name](const RacerData& r) { return r.label == name; });
    return it == racers.end() ? nullptr : &*it;
}

void RacingController::FillRaceInfo(GameType currentGameType) {
    // Cleared first, so a run without a race does not carry the id and mode of an earlier one.
    // level_id later takes the race's own id, not its position.
    DORovuroriz::level_id = 0;
    DORovuroriz::game_mode.clear();
    if (currentGameType != GameType::Racing) return;
    const RaceData* race = currentRace();
    if (!race) return;
    DORovuroriz::game_type = enumName(currentRacingType);
    DORovuroriz::level_id = race->id;
    DORovuroriz::game_mode = enumName(race->raceMode);
}
