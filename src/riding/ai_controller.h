#pragma once
// One AI vehicle: traffic car, sports car, long vehicle, police car or career rival. It keeps
// a speed, reacts to the vehicle ahead, changes lanes with its blinkers, shows brake and hazard
// lights, chases the bike (police) or races it (rivals), and hands itself back to the traffic
// when it falls out of range or its crash blinking ends.
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "riding/road_rect.h"
#include "runs/road_curve.h"

class CarController;
class TrafficController;

namespace engine {
struct MeshShape;
struct AudioSource;
}  // namespace engine

enum class HornType : int { SMALL = 0, MEDIUM = 1, BIG = 2 };

class AIController : public engine::Behaviour {
public:
    AIType type = AIType::NORMAL;
    HornType hornType = HornType::SMALL;
    int level = 1;
    float minSpeed = 60, maxSpeed = 100;
    float skidAngle = 5;
    float accelerationRate = 0.5f;
    float brakeRate = 1;
    float halfLength = 2.2f, halfWidth = 0.9f;
    engine::Object* shadowTransform = nullptr;
    std::vector<engine::Object*> bodyObjs;
    std::vector<engine::Object*> tireTransforms;
    std::vector<engine::MeshShape*> renderers;
    engine::MeshShape* blinkerLeft = nullptr;
    engine::MeshShape* blinkerRight = nullptr;
    engine::Object* sirenLights = nullptr;
    std::vector<engine::Object*> stopLights;
    std::vector<engine::Object*> farLights;
    std::vector<engine::Object*> farFlares;
    engine::Object* aiTransform = nullptr;
    int currentLaneIndex = 0;
    int targetLaneIndex = 0;
    float nextLanePosition = 0, previousLanePosition = 0;
    TrafficController* trafficController = nullptr;
    bool isSameDirection = true;
    bool isActive = false;
    bool isColliderEnabled = true;
    float yRotation = 0;
    float currentBlinkDuration = 0, totalBlinkDuration = 0;
    bool canGiveScore = true;
    float trafficSpeed = 1, trafficMobility = 0.5f;
    float totalDistance = 0;
    bool actionMode = false;
    float actionDifficulty = 0;
    float topSpeed = 0;
    float targetSpeed = 0;
    float speed = 0;
    float accelerationSpeed = 0, brakeSpeed = 0;
    engine::Object* playerTransform = nullptr;
    CarController* carController = nullptr;
    bool canBlink = false;
    float singleblinkDuration = 0.1f;
    float invulnerableDuration = 1;
    engine::Object* bodyContainer = nullptr;
    engine::AudioSource* engineAudio = nullptr;
    float blinkerDuration = 0.15f;
    float signalsBeginTime = 0;
    float laneChangeMovementBeginTime = 0;
    float laneChangeDuration = 3;
    float lastLaneChangeTime = 0;
    float stopLightTime = 0;
    bool stopLightState = true;
    bool lightState = true;
    bool isPlayerFront = false;
    bool isSwitchingLane = false;
    bool emergencyBrake = false;
    float laneChangeTryTime = 0;
    float currentGear = 1;
    float engineRPM = 0.1f;
    bool mobilityResult1 = false, mobilityResult2 = false;
    float lastMobilityCalculation = 0;
    static constexpr float speedFactor = 0.4f;
    CollisionType lastCollision = CollisionType::NONE;
    int multiplayerIndex = 0;
    float multiplayerPositionMin = 0, multiplayerPositionMax = 0, multiplayerSinOffset = 0;
    int multiplayerOffset = 0;
    float multiplayerXOffset = 0;
    std::vector<int> multiplayerCrashedOffsets;
    float positionZ = 0;
    float accelerationAngle = 0;
    float playerPositionZ = 0;
    float distanceToPlayer = 0;
    RoadCurve roadCurve;
    float totalRoadLenght = 0;
    // The rear lamp's "_StopLight" material value: 1 braking, -0.4 not.
    float stopLightMaterialValue = -0.4f;

    // Where an idle vehicle waits, under the road and out of sight.
    static constexpr glm::vec3 parkingPosition{0.0f, -50.0f, 0.0f};

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

    void setup();
    void setProperties(bool isSameDir);
    bool isCrashed() const { return isCrashed_; }
    void setIsCrashed(bool value);
    void switchSignals(bool isOn);
    void switchStops(bool isOn);
    void volumeChanged(float volume);
    bool willChangeLane(int index);
    bool handleLaneChange(float frontCarSpeed = 0, float frontCarDistance = 0);
    bool forceLaneChange(int newLaneIndex);
    bool changeLane(int newLaneIndex);
    std::vector<int> findLaneToSwitch() const;
    void checkFrontCar();
    void setDrivingDinamics();
    static float easeInOutQuad(float time, float startValue, float changeInValue, float duration);
    void resetAI();
    float getDistance() const;

    // The per-frame step with a chosen frame time (the clock is the world's).
    void step(float dt);

    // ---- Contact test and near pass (ai_contact.cpp)
    RoadRect rect() const;
    // After every frame: starts, continues or ends the bike's contact with this vehicle.
    void checkCollisions();
    // Once per placement: a close pass of the bike scores a near miss.
    void checkNearPass();
    // Ends the bike's contact with this vehicle, if one is under way, and forgets its side.
    void endContact();
    // The side of a new contact as seen from the bike.
    static CollisionType contactSide(const RoadRect& vehicle, const RoadRect& bike);
    // ---- end of contact test and near pass

    // Brake lights off at once, however recently they came on (every reset).
    void forceStopsOff();

private:
    bool stepCrash();
    void controlSpeed();
    float moveAcrossLane(float& rho);
    void moveAndTurn(float newX, float rho);
    bool isRacingOrChasing() const { return actionMode; }

    bool isCrashed_ = false;
    float now() const;
    float dt_ = 0;
    engine::MeshShape* firstTireRenderer_ = nullptr;
    engine::Subscription volumeSubscription_;
};
