#pragma once
// The run scene's traffic: owns every AI vehicle, keeps them in pools, places them ahead of
// and behind the bike, ramps the density and the police pressure, lines up the career
// rivals, moves everything back at the end of the loop, and answers the vehicles' questions
// about the road around them. The online traffic derives from it.
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "riding/road_frame.h"

class AIController;
class CarController;
struct RaceData;

struct TrafficCar {
    std::string name;
    int count = 0;
    AIType type = AIType::NORMAL;
};

struct FrontCarData {
    static constexpr float none = std::numeric_limits<float>::max();
    float frontPosZ = none;
    float backPosZ = none;
    void Reset() { frontPosZ = backPosZ = none; }
};

class TrafficController : public engine::Behaviour {
public:
    static constexpr std::array<float, 4> lanePositions = road::laneX;
    static constexpr float laneWidth = 2.9f;
    static constexpr float laneHalfWidth = road::laneHalfWidth;
    static constexpr float frontSpawnDistance = 300;
    static constexpr float backSpawnDistance = -100;
    static constexpr float spawnDistance = 200;
    // Custom traffic at the full rate would otherwise leave no gap at all, i.e. no traffic.
    static constexpr float minimumCustomSpawnDistance = 20;
    // The mission types that bring police (7) and count eliminated police (17).
    static constexpr int policeMissionType = 7, policeEliminationMissionType = 17;
    // The current mission's type number in a mission run; empty otherwise and after the last mission.
    static std::optional<int> currentMissionType();

    std::vector<TrafficCar> trafficCars;
    std::vector<AIController*> activeAI;
    std::vector<AIController*> usableTrafficAI;
    std::vector<AIController*> usableSportAI;
    std::vector<AIController*> usablePoliceAI;
    std::vector<AIController*> usableRacerAI;
    float policeDifficulty = 0;
    CarController* carController = nullptr;
    float currentSpawnDistance = 0;
    float nextAISpawnTime = 0;
    float nextSportAISpawnTime = 0;
    float trafficSpeed = 1;
    float trafficMobility = 0.5f;
    float nextPoliceSpawnTime = 1;
    bool policeActive = false;
    int activePoliceCount = 0;
    int maxPoliceCount = 0;
    int maxSportAICount = 0;
    int activeSportAICount = 0;
    float calculatedRaceDifficulty = 0, calculatedRaceTrafficRate = 0;
    float calculatedRaceTrafficMobility = 0, calculatedRacePoliceDifficulty = 0;
    std::vector<FrontCarData> nextCarDistance;

    static TrafficController* instance();

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void setTraffics();
    void resetTraffic();
    void recalculateCurrentRaceDifficultyForLoseRaces();
    engine::Task increaseMaxAICount();
    engine::Task increaseMaxSportAICount();
    engine::Task increaseMaxPoliceCount();
    bool isPositionSuitable(int laneIndex, float positionZ, const AIController& ai);
    void placeCar(AIController& ai, int laneIndex, float distance);
    void setRacers(const RaceData& race);
    void resetAI(AIController& ai);
    virtual void makeReusable(AIController& ai);
    virtual void moveToStart();
    void resetAllPoliceAIs();
    static void hideTraffic();
    void sfxVolumeChanged(float volume);

    // The per-frame placements with a chosen clock (the engine passes its own).
    void spawnStep(float now);

    // Road occupancy.
    bool getNextCar(const AIController& thisCar, float& positionZ, float& speed, bool& isPolice) const;
    bool getAICarInArea(int laneIndex, const AIController& aiCar, float& speed, float& distance) const;
    bool checkLaneAvailable(int laneIndex, const AIController& aiCar) const;
    int findBestLaneForSpeed(const AIController& firstCarController);
    float getPoliceDistance(int& level1Count, int& level2Count, int& level3Count) const;
    // The bike's view of a lane: the road free ahead of its front (FrontCarData::none when
    // empty) with the speed of the vehicle there, and whether a vehicle is beside it.
    struct LaneAhead {
        float freeDistance = FrontCarData::none;
        float speedAhead = 0;
        bool besideBike = false;
    };
    LaneAhead getLaneAheadOfBike(int laneIndex) const;

    // Whether a vehicle placed in this lane drives towards the bike.
    static bool isOncomingLane(int laneIndex);

    ~TrafficController() override;

private:
    void policeSetUp();
    void applySpeedAndMobility();
    AIController* createVehicle(const std::string& name);
    std::vector<AIController*>& poolOf(AIType type);

    engine::Subscription volumeSubscription_;
    static inline TrafficController* _instance = nullptr;
};
