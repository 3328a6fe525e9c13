#pragma once
// The race camera: follows the player's bike in the chosen mode with speed and nitro
// field of view and shake, kicks on hits, flies in at the first countdown of a run,
// glides on after a crash and keeps the sky sphere ahead.
#include <random>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "riding/camera_settings.h"
#include "riding/float_curve.h"
#include "runs/road_curve.h"

namespace engine {
struct Camera;
}
class CarController;

class CameraController : public engine::Behaviour {
public:
    FloatCurve starterAnimationCurve{{{0, 0}, {1, 1}}};
    engine::Camera* cam = nullptr;
    CameraSettings currentCameraSettings;
    std::vector<CameraSettings> cameraSettings{{"top", CameraMode::TOP, 60},
                                               {"back", CameraMode::BACK, 60},
                                               {"front", CameraMode::FRONT, 70},
                                               {"hood", CameraMode::HOOD, 65}};
    engine::Transform* camTransform = nullptr;
    engine::Object* skyboxGO = nullptr;
    glm::vec3 shakePosition{0.0f};
    glm::vec3 shakeRotation{0.0f};
    float animationZOffset = 0;
    float cameraHeight = 9.6f, cameraAngle = 28;
    FloatCurve cameraShakeCurveX;
    RoadCurve cameraShakeCurveY;
    float shakeAnimationTime = 0;
    float animationStart = 0, animationEnd = 0;
    float cameraSpeed = 0;
    CarController* carController = nullptr;
    glm::vec3 oldCarPosition{0.0f}, carPosition{0.0f}, startingPosition{0.0f}, targetPosition{0.0f};
    glm::quat targetRotation{1, 0, 0, 0};
    bool cameraAnimated = false;
    float shakeIntensity = 0;
    float camFieldofView = 60;
    float acceleration = 0;
    engine::Object* waterDrops = nullptr;
    engine::Object* snowDrops = nullptr;
    engine::Object* lightning = nullptr;
    engine::TaskHandle cameraEnumerator;
    float totalRoadLenght = 0;

    static CameraController* instance();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

    // One frame of following; public so tests can step it with a chosen frame time.
    void step(float dt, float timeScale);

    void changeCamera();
    void shakeCamera(float carSpeed);
    void resetCamera();
    void showWaterDrops(bool state);
    void showSnowDrops(bool state);
    void showLightning(bool state);
    engine::Object* GetSkybox() const { return skyboxGO; }

    // Handlers of the countdown, the restart and the settings.
    void screenTimerBegan();
    void gameRestarted();
    void cameraSettingsChanged() { changeCamera(); }
    void qualityChanged(int newQuality);

private:
    engine::Task flyIn();
    engine::Task hitShake(float intensity, float duration);
    float randomIn(float lo, float hi);
    void attachTo(engine::Transform* pivot, glm::vec3 localPosition);
    float now() const;

    std::vector<engine::Subscription> subscriptions_;
    // The shake has its own generator: the seeded one lays out the online traffic.
    std::minstd_rand shakeRandom_{20240601u};
    static inline CameraController* _instance = nullptr;
};
