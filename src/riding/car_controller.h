#pragma once
// The bike: speed towards the top speed, braking, gears and revolutions, nitro, the
// front-wheel lift, steering, lean and pose, the move along the road, the road edges
// and the loop back to the start of the level.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "riding/bike_stats.h"
#include "riding/float_curve.h"
#include "riding/road_rect.h"

class SoundController;
class AIController;

namespace engine {
struct ParticleSystem;
struct MeshShape;
struct Material;
struct Camera;
struct RenderTexture;
}  // namespace engine
struct CarColor;
struct CarDecal;
struct CarTire;
class ExhaustController;
class RiderController;
class SoundController;

// A bike template by resource path ("Cars/" + model).
struct CarResource {
    std::string path;
};

class CarController : public engine::Behaviour {
public:
    std::string model;
    CarType carType = CarType::PLAYER;
    FloatCurve frontLiftCurve, frontLiftDownCurve;
    engine::Object* headlight = nullptr;
    engine::Object* stoplight = nullptr;
    engine::Object* mirrors = nullptr;
    engine::Transform* pivotOrbit = nullptr;
    engine::Transform* camPivot = nullptr;
    engine::Transform* headPivot = nullptr;
    std::vector<engine::Transform*> muzzleContainers;
    std::vector<engine::Transform*> tires;
    std::vector<engine::ParticleSystem*> muzzleParticleSystems;
    engine::Transform* carTransform = nullptr;
    engine::Transform* bodyTransform = nullptr;
    engine::Transform* steeringTransform = nullptr;
    engine::Transform* dashboardTransform = nullptr;
    engine::Transform* shadowGameTransform = nullptr;
    float halfWidth = 0.5f;
    float halfLength = 1.1f;
    bool hasExtraLife = true;
    float currentSpeed = 0;
    float acceleration = 0;
    float frontLiftAngle = 0;
    float currentRPM = 0;
    float totalDistance = 0;
    float maxRPM = 3000;
    float totalGasDuration = 0;
    float maxGasDuration = 0;
    float currentStrafeSpeed = 0;
    int currentGear = 1;
    float steeringAngle = 0;
    int currentLaneIndex = 2;
    bool frontLifting = false, frontLiftDowning = false, frontLifted = false;
    float frontLiftDuration = 0;
    std::vector<engine::MeshShape*> renderers;
    bool inGame = false;
    float originalTireHeight = 0.287f;
    float currentBlinkDuration = 0, totalBlinkDuration = 0;
    float singleblinkDuration = 0.1f;
    float invulnerableDuration = 1;
    float baseSpeed = 20;
    SoundController* soundController = nullptr;
    bool isChangingGear = false;
    bool canHitRoadSide = true;
    float roadWidth = 6;
    float availableRoadWidth = 6 - 0.5f;
    static constexpr float speedFactor = 0.5f;
    float yRotationAngle = 0, zRotationAngle = 0;
    float xRotationFactor = 30;
    std::vector<float> speedAtGears{0, 20, 200};
    glm::quat targetRotation{1, 0, 0, 0};
    int startLaneIndex = 2;
    engine::TaskHandle gearUpDownEnumarator;
    CarStatus carStatus = CarStatus::NORMAL;

    // The catalogue statistics with upgrades (set up with the bike for a run).
    BikeStats stats;

    void awake() override;
    void update() override;

    // The per-frame steps; public so a test or a benchmark can drive them with a chosen frame.
    void UpdatePlayer(float dt, float unscaledDt, float timeScale);
    void UpdateOpponent(float dt);

    void frontLift();
    void frontLiftDown();
    bool getIfFrontLifted() const { return frontLifted; }
    float getDistance() const;  // km
    glm::vec3 getPosition() const;
    engine::Transform* getCamPivot() const { return camPivot; }
    engine::Transform* getHeadPivot() const { return headPivot; }
    float rpmForSpeed() const;
    void stopCar();
    void realignPosition(bool resetZ);
    void resetCar();
    void playMuzzle();
    void turnStopsOn();
    void turnStopsOff();
    // The gear table from the statistics (called at set-up).
    void buildGearTable();

    // ---- Set-up and appearance (car_controller_setup.cpp) ----
    std::vector<ExhaustController*> exhaustControllers;
    std::string bodyShader = "Car/Body";
    std::string bodyWithDecalShader = "Car/BodyDecal";
    std::shared_ptr<engine::Material> bodyColorMat, tireColorMat, decalMat;
    engine::Camera* mirrorCam = nullptr;
    std::shared_ptr<engine::RenderTexture> mirrorTexture;
    std::string opponentOpacityShaderID;  // the global shader value's name
    RiderController* riderController = nullptr;

    // nullptr (logged) when the template or the catalogue entry is missing.
    static CarController* InstantiatePlayer(const std::string& model);
    static CarController* InstantiatePlayer(const CarResource& carResource);
    static void SetCarProperties(CarController& carController);
    // Outside input: an unknown model rides the catalogue's first bike, and an option index
    // outside its list takes option 0.
    static CarController* InstantiateOpponent(const std::string& model, int colorID, int decalID, int tireID);
    void prepareForGame();
    void setColor(const CarColor& color);
    void setDecal(const CarDecal& decal);
    void setTires(const CarTire& tire);
    void SetOpponentShaders(const CarColor& color, const CarDecal& decal, const CarTire& tire);
    void SetOpacity(float opacity);
    void SetLights(bool state);
    void SetMirrors(bool state);
    void qualityChanged(int level);
    void turnExhaustOn();
    void turnExhaustOff();
    RiderController* SetRider();
    // Hides the rider's head and shows the gauges in the first-person views.
    void hideRider(bool hide);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void awakeAppearance();
    void releaseMirror();
    void applyDecal(engine::Material& body, const CarDecal& decal);
    // Copies the materials onto the drawn boxes (see-through for the opponent's shaders).
    void onLookChanged();
    engine::Subscription qualitySubscription_;

public:
    // ---- Contacts with traffic (car_contacts.cpp)
    // The contact rectangle, shifted sideways as the body rolls.
    RoadRect rect() const;
    void AIColliderEnter(CollisionType collisionType, AIController& aiController);
    void AIColliderStay(CollisionType collisionType, AIController& aiController);
    void AIColliderExit();
    void realignCar();
    void makeInvulnerable();
    void makeVulnerable();
    void handleLeftSideHit();
    void handleRightSideHit();
    void handleFrontSideHit();
    // The player's blinking after a crash, inside the per-frame wheels-and-road step.
    void stepBlinking(float dt);
    // The crash threshold in km/h of speed difference at the bike's speed.
    static float crashThreshold(float speed);
    // ---- end of contacts with traffic

private:
    void stepGears();
    void stepFrontLift(float dt);
    void stepPose(float dt);
    void stepMove(float dt);
    void spinTires(float dt);
    void stepRoadFrame();
    void stepRoadEdges();
    void placeFinishLine(float loopLength);
    void startShift(bool up);
    engine::Task shiftTask(bool up, float targetRpm);
    engine::Task smallHitTask();
    void offerToRecording(CollisionType collisionType, const AIController& ai, bool carCrashed);
    void hitEffects(const AIController& ai);
};
