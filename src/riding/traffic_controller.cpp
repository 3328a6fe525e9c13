/*
 * Keeps the road around the bike filled by recycling a stock of vehicles. start() builds the stock
 * into pools by type and resetTraffic() sets up a run; update() then calls spawnStep(), which
 * picks a vehicle from a pool, tests the spot with isPositionSuitable() and puts it on the road
 * with placeCar(). makeReusable() is the way back, so a vehicle moves between its type's pool and
 * activeAI. In some runs tasks raise the pressure over time; hiding the object stops them, and
 * resetTraffic() starts them anew.
 */
#include "riding/traffic_controller.h"

#include <algorithm>
#include <cmath>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/extensions.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/mesh_shape.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"
#include "runs/level_controller.h"

namespace {
GameType gameType() { return ApplicationController::currentGameType(); }

RaceData* currentRace() {
    RacingController* rc = RacingController::instance();
    return rc ? rc->currentRace() : nullptr;
}

void take(std::vector<AIController*>& list, const AIController* ai) {
    if (auto it = std::find(list.begin(), list.end(), ai); it != list.end()) list.erase(it);
}

// The police cars a pressure may send, by vehicle level.
bool levelSuitsPressure(int level, float p) {
    if (p < 0.2f) return level == 1;
    if (p < 0.4f) return level == 1 || level == 2;
    if (p < 0.6f) return level == 2;
    if (p < 0.8f) return level == 2 || level == 3;
    return level == 3;
}

// The sound is only muted, at volume zero or below, and not stopped; a vehicle without a siren is
// passed over.
void muteSiren(AIController& ai, float volume) {
    if (!ai.sirenLights) return;
    if (auto* siren = ai.sirenLights->getComponent<engine::AudioSource>()) siren->mute = !(volume > 0);
}

float sfxVolume() {
    DataController* data = DataController::instance();
    return data ? data->sfxVolume() : 1.0f;
}

}  // namespace

std::optional<int> TrafficController::currentMissionType() {
    if (gameType() != GameType::Missions) return std::nullopt;
    const MissionsManager* missions = MissionsManager::instance();
    const MissionsManager::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    if (!mission) return std::nullopt;
    return static_cast<int>(mission->type);
}

TrafficController* TrafficController::instance() {
    if (_instance && !_instance->object().isDestroyed()) return _instance;
    _instance = engine::World::exists() ? engine::World::current().findObjectOfType<TrafficController>(true) : nullptr;
    return _instance;
}

TrafficController::~TrafficController() {
    if (_instance == this) _instance = nullptr;
}

void TrafficController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void TrafficController::start() {
    _instance = this;
    carController = GameController::carController;
    setTraffics();
    resetTraffic();
}

void TrafficController::onEnable() {
    volumeSubscription_ = DataController::sfxVolumeChanged.subscribe([this](float v) { sfxVolumeChanged(v); });
}

void TrafficController::onDisable() {
    volumeSubscription_.reset();
    stopAllTasks();  // the ramps end with the traffic
}

void TrafficController::update() { spawnStep(static_cast<float>(world().time().time)); }

// makeReusable() has to return vehicles by the same mapping; a type without a pool of its own
// shares usableTrafficAI.
std::vector<AIController*>& TrafficController::poolOf(AIType type) {
    switch (type) {
        case AIType::SPORT: return usableSportAI;
        case AIType::RACER: return usableRacerAI;
        case AIType::POLICE: return usablePoliceAI;
        default: return usableTrafficAI;
    }
}

AIController* TrafficController::createVehicle(const std::string& name) {
    const std::string path = "Traffic/" + name;
    if (!engine::Resources::has(path)) {
        xDebug::LogError("TrafficController: no vehicle template '" + path + "'; skipped");
        return nullptr;
    }
    engine::Object* o = engine::Resources::instantiate(path, &object());
    if (!o) return nullptr;
    auto* ai = o->getComponent<AIController>();
    if (!ai) {
        xDebug::LogError("TrafficController: template '" + path + "' has no vehicle; skipped");
        o->destroy();
        return nullptr;
    }
    o->transform.localPosition = AIController::parkingPosition;
    return ai;
}

void TrafficController::setTraffics() {
    usablePoliceAI.clear();
    usableTrafficAI.clear();
    const float volume = sfxVolume();
    for (const TrafficCar& entry : trafficCars) {
        if (entry.type == AIType::RACER) continue;
        for (int i = 0; i < entry.count; ++i) {
            AIController* ai = createVehicle(entry.name);
            if (!ai) break;  // logged once per entry
            muteSiren(*ai, volume);
            // The list's type replaces the template's. It has to be set before the vehicle is
            // pooled, as placeCar() and makeReusable() choose the pool by it.
            ai->type = entry.type;
            poolOf(entry.type).push_back(ai);
            ai->trafficController = this;
            ai->setup();
        }
    }
}

// Eases a normal race after repeated losses. Two losses multiply the difficulty by 1 - 0.06 * 2 =
// 0.88; the cut stops at half, which this factor reaches at nine losses (0.54 capped to 0.5). One
// loss or none, and other racing types, keep the race's own values.
void TrafficController::recalculateCurrentRaceDifficultyForLoseRaces() {
    const RaceData* race = currentRace();
    if (!race) return;
    DataController* data = DataController::instance();
    const int n = data ? data->getLoseRaceCountForRace(ApplicationController::currentLevelType(), race->id) : 0;
    if (race->racingType == RacingType::NormalRacing && n > 1) {
        const auto f = [n](float k) { return 1.0f - std::min(k * static_cast<float>(n), 0.5f); };
        calculatedRaceDifficulty = race->difficulty * f(0.06f);
        calculatedRaceTrafficRate = race->trafficRate * f(0.04f);
        calculatedRaceTrafficMobility = race->trafficMobility * f(0.05f);
        calculatedRacePoliceDifficulty = race->policeRate * f(0.05f);
    } else {
        calculatedRaceDifficulty = race->difficulty;
        calculatedRaceTrafficRate = race->trafficRate;
        calculatedRaceTrafficMobility = race->trafficMobility;
        calculatedRacePoliceDifficulty = race->policeRate;
    }
}

void TrafficController::policeSetUp() {
    const GameType gt = gameType();
    if (!(gt == GameType::Police || (gt == GameType::Racing && calculatedRacePoliceDifficulty > 0))) return;
    policeActive = true;
    activePoliceCount = 0;
    DataController* data = DataController::instance();
    if (gt == GameType::Racing)
        policeDifficulty = calculatedRacePoliceDifficulty;
    else if (GameController::customizedGame && data)
        policeDifficulty = data->customizableModePoliceRate();
    else
        policeDifficulty = 0.1f;
    // One car per 0.1 of difficulty, at most two at the start: 0.1 gives one, 0.35 gives two, and
    // below 0.1 there are none. increaseMaxPoliceCount() can later raise the limit to five.
    maxPoliceCount = std::clamp(static_cast<int>(std::floor(policeDifficulty * 10.0f)), 0, 2);
}

void TrafficController::applySpeedAndMobility() {
    const float u = carController ? carController->stats.upgradedMaxSpeed : BikeStats{}.upgradedMaxSpeed;
    DataController* data = DataController::instance();
    if (GameController::customizedGame && data) {
        // A higher traffic rate means a smaller gap between cars: a rate of 0.5 gives 200 - 100 =
        // 100, and minimumCustomSpawnDistance is the floor.
        currentSpawnDistance =
            std::max(200.0f - 200.0f * data->customizableModeTrafficRate(), minimumCustomSpawnDistance);
        // Traffic scales with the bike's top speed: at 225 a setting of 0.5 gives 0.5, the same as
        // the plain run below.
        trafficSpeed = std::clamp(u / 450.0f * 2.0f * data->customizableModeTrafficSpeed(), 0.1f, 2.0f);
        trafficMobility = data->customizableModeTrafficMobility();
        if (trafficMobility > 0.5f) maxSportAICount = static_cast<int>(std::nearbyint(trafficMobility * 5.0f));
    } else {
        trafficSpeed = std::clamp(u / 450.0f, 0.1f, 1.0f);
        trafficMobility = 0.6f;
    }
}

// Brings the traffic to the start of a run, and can be called again for a restart. The object is
// activated first because hiding it stopped the tasks; state is cleared and vehicles are pooled
// before new ones are placed, since the opening traffic and setRacers() draw from the pools.
void TrafficController::resetTraffic() {
    const GameType gt = gameType();
    RaceData* race = currentRace();
    if (!object().activeSelf()) object().setActive(true);
    // Comes before policeSetUp(), which reads the recalculated police rate.
    if (gt == GameType::Racing) recalculateCurrentRaceDifficultyForLoseRaces();

    // Zero before the vehicles are returned, so makeReusable() does not count police left on the
    // road as eliminated.
    activePoliceCount = 0;
    maxPoliceCount = 0;
    nextPoliceSpawnTime = 1;
    currentSpawnDistance = spawnDistance;
    nextAISpawnTime = 0;
    trafficSpeed = 1;
    trafficMobility = 0.5f;
    stopAllTasks();
    cancelAllInvokes();
    policeSetUp();

    applySpeedAndMobility();

    // Walks backwards because makeReusable() erases from activeAI; the index is tested again in
    // case a call removed more than one entry.
    for (std::size_t i = activeAI.size(); i-- > 0;)
        if (i < activeAI.size()) makeReusable(*activeAI[i]);

    if (gt == GameType::Racing && race) {
        if (race->raceMode == RaceMode::NoTraffic) {
            // A distance of zero switches ordinary traffic off, both here and in spawnStep().
            currentSpawnDistance = 0;
        } else {
            // Overrides the values from applySpeedAndMobility(), so it has to come after it. The
            // gap shrinks as the rate rises: 0.3 gives 200 and 1.0 gives 60.
            currentSpawnDistance = (1.3f - calculatedRaceTrafficRate) * 200.0f;
            trafficMobility = calculatedRaceTrafficMobility;
        }
    }
    if ((gt == GameType::Missions || gt == GameType::Police) && !GameController::customizedGame) {
        startTask(increaseMaxAICount());
        startTask(increaseMaxSportAICount());
    }

    const std::optional<int> mission = currentMissionType();
    if (mission) {
        const bool policeMission = *mission == policeMissionType || *mission == policeEliminationMissionType;
        if (gt == GameType::Police || policeMission) {
            if (policeMission) policeActive = true;
            startTask(increaseMaxPoliceCount());
        }
    } else if (gt == GameType::Police) {
        startTask(increaseMaxPoliceCount());
    }
    if (gt == GameType::Police || (gt == GameType::Racing && calculatedRacePoliceDifficulty > 0)) {
        policeSetUp();
        nextPoliceSpawnTime = 1;
    }

    Extensions::Shuffle(usableTrafficAI);
    if (currentSpawnDistance > 0 && carController) {
        const float bikeZ = carController->transform().localPosition.z;
        // Seeds the road 30 to 300 ahead of the bike. The number of tries is limited because the
        // pool may never empty: the gaps can fill up, and a city skips levels below 3.
        for (int tries = 0; tries < 1000 && !usableTrafficAI.empty(); ++tries) {
            const int lane = engine::Random::range(0, 4);
            AIController* car = usableTrafficAI[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(usableTrafficAI.size())))];
            if (ApplicationController::currentLevelType() == LevelType::City && car->level < 3) continue;
            const float d = engine::Random::range(30.0f, 300.0f);
            if (isPositionSuitable(lane, bikeZ + d, *car)) placeCar(*car, lane, d);
        }
    }
    if (gt == GameType::Racing && race) setRacers(*race);
}

engine::Task TrafficController::increaseMaxAICount() {
    for (;;) {
        co_await engine::seconds(1.0f);
        // Traffic grows denser by the second: the gap loses 1 each time down to 40, so from 100 it
        // takes a minute.
        currentSpawnDistance = std::max(currentSpawnDistance - 1.0f, 40.0f);
    }
}

engine::Task TrafficController::increaseMaxSportAICount() {
    for (;;) {
        co_await engine::seconds(30.0f);
        maxSportAICount = std::min(maxSportAICount + 1, 5);
    }
}

engine::Task TrafficController::increaseMaxPoliceCount() {
    for (;;) {
        co_await engine::seconds(2.0f);
        // At 0.01 every two seconds, going from 0.1 to 0.2, and so to a second car, takes about 20
        // seconds. The limit of five is reached at about 0.5.
        policeDifficulty = std::min(policeDifficulty + 0.01f, 1.0f);
        maxPoliceCount = std::clamp(static_cast<int>(std::floor(policeDifficulty * 10.0f)), 0, 5);
        // Zero means no spawn is armed, which is what spawnStep() leaves behind after a police car
        // outside races. The next one is set here, 4 seconds ahead at a difficulty of 0.2.
        if (activePoliceCount < maxPoliceCount && nextPoliceSpawnTime == 0)
            nextPoliceSpawnTime = static_cast<float>(world().time().time) + (1.0f - policeDifficulty) * 5.0f;
    }
}

// A failed pick or position leaves the timers alone, so the next frame tries again with new random
// choices.
void TrafficController::spawnStep(float now) {
    if (GameController::gameStatus() != GameStatus::INGAME || !carController) return;
    const float bikeZ = carController->transform().localPosition.z;
    const float bikeSpeed = carController->currentSpeed;
    const bool city = ApplicationController::currentLevelType() == LevelType::City;
    const auto pick = [](std::vector<AIController*>& pool) {
        return pool[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pool.size())))];
    };

    if (!usableTrafficAI.empty() && now > nextAISpawnTime && currentSpawnDistance > 0) {
        const int lane = engine::Random::range(0, 4);
        AIController* car = pick(usableTrafficAI);
        if (!city || car->level >= 3) {
            // A car slower than the bike goes to frontSpawnDistance, where the bike can catch up
            // with it; the others go to backSpawnDistance.
            const float d = car->topSpeed < bikeSpeed ? frontSpawnDistance : backSpawnDistance;
            if (isPositionSuitable(lane, bikeZ + d, *car)) {
                // A faster bike covers the gap sooner, so the wait shrinks: 0.25 seconds at speed
                // 200, held between 0.05 and 0.5. With the bike or the traffic at a standstill the
                // wait is a full second.
                nextAISpawnTime =
                    bikeSpeed > 0 && trafficSpeed > 0 ? now + std::clamp(50.0f / bikeSpeed, 0.05f, 0.5f) : now + 1.0f;
                placeCar(*car, lane, d);
            }
        }
    }

    if (activeSportAICount < maxSportAICount && !usableSportAI.empty() && now > nextSportAISpawnTime) {
        const int lane = engine::Random::range(0, 4);
        AIController* car = pick(usableSportAI);
        const float d = engine::Random::range(0, 1) > 0.8f ? 300.0f : -100.0f;
        if (isPositionSuitable(lane, bikeZ + d, *car)) {
            nextSportAISpawnTime = now + 30.0f;
            activeSportAICount += 1;
            placeCar(*car, lane, d);
        }
    }

    if (policeActive && nextPoliceSpawnTime > 0 && now > nextPoliceSpawnTime && activePoliceCount < maxPoliceCount &&
        !usablePoliceAI.empty()) {
        const int lane = engine::Random::range(0, 4);
        AIController* car = pick(usablePoliceAI);
        const float p = policeDifficulty;
        if (levelSuitsPressure(car->level, p)) {
            // The first police car, or one slower than the bike, appears 300 ahead; otherwise it
            // comes from 100 behind.
            const float d = activePoliceCount == 0 || car->speed < bikeSpeed ? 300.0f : -100.0f;
            if (isPositionSuitable(lane, bikeZ + d, *car)) {
                // In a race the next car is timed at once, 3 seconds ahead at a difficulty of 0.4.
                // In other modes zero disarms the timer until increaseMaxPoliceCount() sets it.
                nextPoliceSpawnTime = gameType() == GameType::Racing ? now + (1.0f - p) * 5.0f : 0.0f;
                activePoliceCount += 1;
                car->actionMode = true;
                car->actionDifficulty = p;
                placeCar(*car, lane, d);
            }
        }
    }
}

// Tests the lane for free room around positionZ. The gap is random within 30 percent of
// currentSpawnDistance, so the spacing varies: a distance of 100 asks for 70 to 130 in the same
// lane and half that in the neighbouring ones.
bool TrafficController::isPositionSuitable(int laneIndex, float positionZ, const AIController& ai) {
    const float d = currentSpawnDistance;
    const float g = engine::Random::range(d - 0.3f * d, d + 0.3f * d);
    const float g2 = engine::Random::range((d - 0.3f * d) * 0.5f, (d + 0.3f * d) * 0.5f);
    const float h = ai.halfLength;
    const bool inRoad = laneIndex >= 0 && laneIndex <= 3;
    const int left = inRoad ? laneIndex - 1 : -100;
    const int right = inRoad && laneIndex <= 2 ? laneIndex + 1 : -100;
    bool nearLeft = false, nearRight = false;
    for (const AIController* x : activeAI) {
        const float zX = x->transform().localPosition.z;
        const float hX = x->halfLength;
        const int lX = x->currentLaneIndex;
        if (lX == laneIndex) {
            if (positionZ - h <= zX + hX + g && positionZ + h >= zX - hX - g) return false;
        } else if (lX == left) {
            if (positionZ - h <= zX + hX + g2 && positionZ + h >= zX - hX - g2) nearLeft = true;
        } else if (lX == right) {
            if (positionZ - h <= zX + hX + g2 && positionZ + h >= zX - hX - g2) nearRight = true;
        }
    }
    // With cars close on both sides the spot is refused only about half the time, so three abreast
    // remains possible.
    return !(nearLeft && nearRight && engine::Random::range(0.0f, 1.0f) > 0.5f);
}

// Keeping right, lanes 0 and 1 come towards the bike; keeping left, lanes 2 and 3 do. Without a
// DataController the traffic keeps right.
bool TrafficController::isOncomingLane(int laneIndex) {
    if (ApplicationController::currentLaneType != LaneType::Twoway) return false;
    DataController* data = DataController::instance();
    const bool keepRight = data ? data->trafficDirRight() : true;
    return keepRight ? laneIndex < 2 : laneIndex >= 2;
}

void TrafficController::placeCar(AIController& ai, int laneIndex, float distance) {
    take(poolOf(ai.type), &ai);
    activeAI.push_back(&ai);
    ai.currentLaneIndex = ai.targetLaneIndex = laneIndex;
    ai.nextLanePosition = lanePositions[static_cast<std::size_t>(std::clamp(laneIndex, 0, 3))] +
                          (ai.level >= 3 ? engine::Random::range(-0.4f, 0.4f) : 0.0f);
    const float bikeZ = carController ? carController->transform().localPosition.z : 0.0f;
    ai.transform().localPosition = {ai.nextLanePosition, 0.0f, bikeZ + distance};
    if (isOncomingLane(laneIndex)) {
        ai.trafficSpeed = trafficSpeed * 0.4f;
        ai.trafficMobility = trafficMobility;
        ai.setProperties(false);
    } else {
        if (ai.type == AIType::SPORT) {
            ai.trafficSpeed = std::clamp(trafficSpeed, 0.7f, 1.0f);
            ai.trafficMobility = std::clamp(2.0f * trafficMobility, 0.0f, 1.0f);
        } else {
            ai.trafficSpeed = trafficSpeed;
            ai.trafficMobility = trafficMobility;
        }
        ai.setProperties(true);
    }
    resetAI(ai);
    ai.isActive = true;
}

void TrafficController::setRacers(const RaceData& race) {
    RacingController* rc = RacingController::instance();
    const std::size_t wanted = race.racers.size();
    // A race with more rivals than the pool holds gets the missing ones created.
    for (std::size_t i = usableRacerAI.size(); i < wanted; ++i) {
        const RacerData* racer = rc ? rc->getRacerDataFromName(race.racers[i]) : nullptr;
        if (!racer) {
            xDebug::LogError("TrafficController: no racer '" + enumName(race.racers[i]) + "'; skipped");
            continue;
        }
        AIController* ai = createVehicle(racer->vehicleName);
        if (!ai) continue;
        ai->object().name = racer->vehicleName;
        ai->type = AIType::RACER;
        usableRacerAI.push_back(ai);
    }
    const std::size_t count = std::min(wanted, usableRacerAI.size());
    // A copy, because placeCar() erases each vehicle from usableRacerAI while the line-up is
    // walked.
    const std::vector<AIController*> lineUp(usableRacerAI.begin(), usableRacerAI.begin() + static_cast<long>(count));
    const float bikeSpeed = carController ? carController->currentSpeed : 0.0f;
    for (AIController* ai : lineUp) {
        ai->actionMode = true;
        ai->actionDifficulty = calculatedRaceDifficulty;
        ai->speed = bikeSpeed;
        ai->trafficController = this;
        ai->setup();
    }
    // The grid is filled from the last rival to the first. The front row leaves lane 2 free, so
    // five rivals take lanes 0, 1 and 3 level with the bike, then 0 and 1 ten units behind. A
    // single rival takes lane 1.
    int lane = race.racers.size() == 1 ? 1 : 0;
    float d = 0;
    // NOLINTNEXTLINE(modernize-loop-convert): std::views::reverse does not build with Clang 14 and libstdc++ 12
    for (auto it = lineUp.rbegin(); it != lineUp.rend(); ++it) {
        placeCar(**it, lane, d);
        if (lane == 1 && d == 0) {
            lane = 3;
        } else if (++lane > 3) {
            lane = 0;
            d -= 10.0f;
        }
    }
}

// Clears what is left of a vehicle's last time on the road; a blink may have ended with the parts
// invisible, so they are switched on again.
void TrafficController::resetAI(AIController& ai) {
    ai.setIsCrashed(false);
    ai.yRotation = 0;
    ai.currentBlinkDuration = ai.totalBlinkDuration = 0;
    ai.canGiveScore = true;
    ai.forceStopsOff();
    ai.switchSignals(false);
    for (engine::MeshShape* r : ai.renderers)
        if (r) r->visible = true;
}

void TrafficController::makeReusable(AIController& ai) {
    ai.resetAI();
    take(activeAI, &ai);
    switch (ai.type) {
        case AIType::SPORT:
            usableSportAI.push_back(&ai);
            activeSportAICount -= 1;
            break;
        case AIType::RACER: usableRacerAI.push_back(&ai); break;
        case AIType::POLICE: {
            const GameType gt = gameType();
            const std::optional<int> mission = currentMissionType();
            // Only police runs and elimination missions count, and a zero activePoliceCount
            // suppresses it; resetTraffic() and resetAllPoliceAIs() rely on that.
            if (activePoliceCount > 0 && (gt == GameType::Police || (gt == GameType::Missions && mission &&
                                                                     *mission == policeEliminationMissionType)))
                GameController::eliminatedPolice += 1;
            usablePoliceAI.push_back(&ai);
            activePoliceCount = std::max(activePoliceCount - 1, 0);
            break;
        }
        default: usableTrafficAI.push_back(&ai); break;
    }
}

// Shifts the traffic back by one level length while totalDistance takes it up: on a level of 1000,
// a car at 1020 lands at 20 with 1000 added. Without a level the length is 0 and only contacts
// end.
void TrafficController::moveToStart() {
    LevelController* level = LevelController::instance();
    const float length = level ? level->levelLength : 0.0f;
    for (std::size_t i = activeAI.size(); i-- > 0;) {
        AIController& ai = *activeAI[i];
        // A contact under way ends here with its exit, so the bike is never left in it.
        ai.endContact();
        ai.totalDistance += length;
        ai.transform().localPosition.z -= length;
    }
}

void TrafficController::resetAllPoliceAIs() {
    // Police cleared off the road after a crash were not outrun: no elimination.
    activePoliceCount = 0;
    for (std::size_t i = activeAI.size(); i-- > 0;)
        if (i < activeAI.size() && activeAI[i]->type == AIType::POLICE) makeReusable(*activeAI[i]);
    activePoliceCount = 0;
}

void TrafficController::hideTraffic() {
    if (TrafficController* t = instance()) t->object().setActive(false);
}

void TrafficController::sfxVolumeChanged(float volume) {
    // Goes through the children instead of the lists, so pooled and active vehicles are both
    // reached.
    for (const auto& child : object().children())
        if (auto* ai = child->getComponent<AIController>()) muteSiren(*ai, volume);
}
