/*
 * Places the camera once a frame from the bike's state: lateUpdate passes the frame's times to
 * step, which does nothing until start has found carController. changeCamera picks the mode's
 * settings and, for the two first-person modes, hangs the camera on one of the bike's pivots, so
 * step then works in the pivot's space instead of the world's. The tasks flyIn and hitShake don't
 * move the camera themselves; they write animationZOffset and shakePosition, which step adds to
 * its target. Changes of the run and the settings arrive through subscriptions held from onEnable
 * to onDisable.
 */
#include "riding/camera_controller.h"

#include <algorithm>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/transform_owner.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/level_controller.h"

namespace {

float clamp01(float a) { return std::clamp(a, 0.0f, 1.0f); }
// Callers pass weights such as 20 * dt; with the weight clamped, a long frame lands on b instead
// of shooting past it.
float blend(float a, float b, float w) { return a + (b - a) * clamp01(w); }
glm::vec3 blend(const glm::vec3& a, const glm::vec3& b, float w) { return a + (b - a) * clamp01(w); }

// Takes degrees. The order of the product matters: roll about z applies first, then pitch about x,
// then yaw about y.
glm::quat euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

// q and -q are the same rotation, so a changes sign when the dot product is negative; otherwise
// the blend would go the long way round.
glm::quat nlerp(glm::quat a, const glm::quat& b, float w) {
    w = clamp01(w);
    if (glm::dot(a, b) < 0.0f) a = -a;
    return glm::normalize(a * (1.0f - w) + b * w);
}

bool firstPerson(CameraMode m) { return m == CameraMode::FRONT || m == CameraMode::HOOD; }

float chaseBack(CameraMode m) { return m == CameraMode::TOP ? -5.0f : m == CameraMode::BACK ? -3.0f : 0.0f; }

}  // namespace

CameraController* CameraController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<CameraController>();
    return _instance;
}

float CameraController::now() const { return static_cast<float>(world().time().sceneTime); }

// The distribution needs lo <= hi. At speed 0 the shake's range is empty and a negative speed
// reverses it; both return lo.
float CameraController::randomIn(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(shakeRandom_);
}

void CameraController::awake() {
    camTransform = &transform();
    cam = object().getComponent<engine::Camera>();
    for (const auto& root : world().roots())
        if (root->name == "SkySphere") skyboxGO = root.get();
}

void CameraController::start() {
    _instance = this;
    carController = GameController::carController;
    qualityChanged(DataController::qualityLevel());
    if (cam) cam->nearClip = 0.25f;
    if (LevelController* level = LevelController::instance()) {
        cameraShakeCurveY = level->roadCurve;
        totalRoadLenght = level->levelLength;
    }
    changeCamera();
    // Read after changeCamera has settled the parent; resetCamera comes back to this world
    // position.
    startingPosition = transform().position();
}

// The handlers capture this, so the subscriptions must not outlive the camera.
void CameraController::onEnable() {
    subscriptions_.push_back(InGameController::screenTimerBegan.subscribe([this] { screenTimerBegan(); }));
    subscriptions_.push_back(GameController::gameRestarted.subscribe([this] { gameRestarted(); }));
    subscriptions_.push_back(DataController::cameraChanged.subscribe([this] { cameraSettingsChanged(); }));
    subscriptions_.push_back(DataController::qualityChanged.subscribe([this](int q) { qualityChanged(q); }));
}

void CameraController::onDisable() { subscriptions_.clear(); }

void CameraController::onDestroy() {
    subscriptions_.clear();
    if (_instance == this) _instance = nullptr;
}

// Goes together with the sky's offset in step: quality 0 draws to 201 and puts the sphere at -47,
// other levels draw to 400 and put it at +145.
void CameraController::qualityChanged(int newQuality) {
    if (cam) cam->farClip = newQuality == 0 ? 201.0f : 400.0f;
}

// A null pivot or a missing bike means no parent: the camera is let go where it stands in the
// world, and localPosition is ignored.
void CameraController::attachTo(engine::Transform* pivot, glm::vec3 localPosition) {
    engine::Object* parent = pivot && carController ? ownerOf(carController->object(), pivot) : nullptr;
    if (object().parent() != parent) {
        // Keep the world placement until the local values are set.
        const glm::vec3 at = transform().position();
        const glm::vec3 angles = transform().eulerAngles();
        object().setParent(parent);
        transform().setPosition(at);
        transform().setEulerAngles(angles);
    }
    if (parent) {
        transform().localPosition = localPosition;
        transform().localEulerAngles = glm::vec3(0.0f);
    }
}

void CameraController::changeCamera() {
    DataController* player = DataController::instance();
    const CameraMode mode = player ? player->cameraMode() : CameraMode::NONE;
    // A mode without an entry, such as NONE when there is no DataController, leaves the previous
    // settings in force. If a mode is listed twice, the last entry wins.
    for (const CameraSettings& s : cameraSettings)
        if (s.mode == mode) currentCameraSettings = s;
    const CameraMode current = currentCameraSettings.mode;
    if (carController && current == CameraMode::HOOD)
        attachTo(carController->getCamPivot(), glm::vec3(0.0f));
    else if (carController && current == CameraMode::FRONT)
        attachTo(carController->getHeadPivot(), {0, -0.18f, -0.2f});
    else
        attachTo(nullptr, {});
    if (carController) carController->hideRider(firstPerson(current));
    if (cam) {
        if (LevelController* level = LevelController::instance()) cam->backgroundColor = level->weatherData.fogColor;
        cam->fieldOfView = currentCameraSettings.fov;
    }
}

void CameraController::lateUpdate() {
    const auto& t = world().time();
    step(t.deltaTime, t.timeScale);
}

void CameraController::step(float dt, float timeScale) {
    if (!carController) return;
    const CameraMode mode = currentCameraSettings.mode;
    const float speed = carController->currentSpeed;

    // The shake's clock loops; the camera falls back under nitro and gas and closes in under the brake.
    shakeAnimationTime += 0.1f * dt;
    // The clock gains 0.1 per second, so one loop of the sway lasts 10 seconds.
    if (shakeAnimationTime > 1.0f) shakeAnimationTime = 0.0f;
    const bool nitro = GameController::isNitroActive;
    if (nitro)
        acceleration = blend(acceleration, -1.0f, 2.0f * dt);
    else
        acceleration = blend(acceleration,
                             InputController::isGasPressed     ? -0.5f
                             : InputController::isBrakePressed ? 0.5f
                                                               : 0.0f,
                             dt);

    // Nitro shakes harder and widens the view; less from the rider's own eyes.
    if (nitro) {
        // At speed 100 nitro gives 0.03 for the chase views and 0.01 from the rider's eyes, the
        // same as without nitro.
        shakeIntensity = speed * (firstPerson(mode) ? 0.0001f : 0.0003f);
        camFieldofView = currentCameraSettings.fov + 5.0f;
    } else {
        shakeIntensity = speed * 0.0001f;
        camFieldofView = currentCameraSettings.fov;
    }

    // Where the camera wants to be: after a crash it rolls on alone and slows down.
    const glm::vec3 bike = carController->getPosition();
    bool local = false;
    // carPosition stops copying the bike and runs on at the last measured cameraSpeed, losing 30
    // per second: from 30 it stops after one second, about 15 further on. The camera must leave
    // its pivot first, or it would go on moving with the bike. targetRotation keeps its last
    // value.
    if (carController->carStatus == CarStatus::CRASHED) {
        if (object().parent()) attachTo(nullptr, {});
        carPosition.z += cameraSpeed * dt;
        cameraSpeed = std::max(cameraSpeed - 30.0f * dt, 0.0f);
        targetPosition = {carPosition.x, std::clamp(transform().position().y, 0.3f, 3.0f),
                          carPosition.z + animationZOffset + chaseBack(mode)};
    } else {
        carPosition = bike;
        // A frame without time measures nothing: keep the last speed.
        if (dt > 0.0f) cameraSpeed = (carPosition.z - oldCarPosition.z) / dt;
        const float s = carController->steeringAngle;
        const float L = carController->frontLiftAngle;
        const float a = acceleration;
        switch (mode) {
            // With a at 0 and no lift the camera sits 5 behind the bike. At the start of the
            // fly-in animationZOffset can be 10, which puts it 5 ahead and lets it slide back over
            // the bike.
            case CameraMode::TOP:
                targetPosition = {carPosition.x + 0.3f * s, 3.0f,
                                  carPosition.z + animationZOffset + a - 5.0f - 0.5f * L};
                targetRotation = euler(std::clamp(20.0f - speed / 100.0f, 10.0f, 50.0f), 0, -3.0f * s);
                break;
            case CameraMode::BACK:
                targetPosition = {carPosition.x + 0.1f * s, 2.0f,
                                  carPosition.z + animationZOffset + a - 3.0f - 0.5f * L};
                targetRotation = euler(10.0f - L, 0, -3.0f * s);
                break;
            case CameraMode::FRONT:
                targetPosition = glm::vec3(0.0f);
                targetRotation = euler(5.0f * a, 7.0f * s, 0.5f * carController->xRotationFactor * s);
                // The target is now an offset from the pivot, not a place on the road.
                local = true;
                break;
            case CameraMode::HOOD:
                targetPosition = {0.1f * s, 0, 0};
                targetRotation = euler(5.0f * a, 7.0f * s, 0.8f * carController->xRotationFactor * s);
                local = true;
                break;
            case CameraMode::NONE: break;
        }
    }

    // The shake follows new random offsets quickly, never drifting along the road.
    const float I = shakeIntensity;
    // At dt 0.01 a fifth of the gap closes, and from 0.05 all of it. The same blend wears down the
    // kicks that hitShake writes into shakePosition.
    shakePosition.x = blend(shakePosition.x, randomIn(-I, I), 20.0f * dt);
    shakePosition.y = blend(shakePosition.y, randomIn(-3.0f * I, 3.0f * I), 20.0f * dt);
    shakePosition.z = blend(shakePosition.z, 0.0f, 20.0f * dt);
    shakeRotation = glm::vec3(randomIn(-I, I), randomIn(-0.3f * I, 0.3f * I), 0.0f) * timeScale;

    // The sway loops in time; the bump follows the road's length.
    const float sway = cameraShakeCurveX.evaluate(shakeAnimationTime) * timeScale;
    // The curve is read by the share of the road covered: z 500 of 2000 reads it at 0.25. Without
    // a length the division is skipped and there is no bump.
    const float bump = (totalRoadLenght > 0 ? cameraShakeCurveY.evaluate(bike.z / totalRoadLenght) : 0.0f) * timeScale;
    const glm::vec3 extra{sway, 0.5f * bump, 0.0f};
    auto& tr = transform();
    // A crashed first-person camera comes here too; it has no parent by then, so its local
    // position is its world position.
    if (local || firstPerson(mode)) {
        tr.localPosition = targetPosition + 0.1f * shakePosition + extra;
        tr.setLocalRotation(nlerp(tr.localRotation(), targetRotation, 5.0f * dt));
        // Added on top of the smoothed rotation. The next frame's nlerp starts from the shaken
        // angles and pulls them back to the target, which keeps the shake from piling up.
        tr.localEulerAngles += shakeRotation;
    } else {
        tr.setPosition(targetPosition + 0.5f * shakePosition + extra);
        tr.setLocalRotation(nlerp(tr.localRotation(), targetRotation, 5.0f * dt));
        tr.localEulerAngles += 0.5f * shakeRotation;
    }

    // The view widens or narrows smoothly; the sky moves along with the camera.
    if (cam) cam->fieldOfView = blend(cam->fieldOfView, camFieldofView, 2.0f * dt);
    // Must come after cameraSpeed is measured, which needs the previous frame's position.
    oldCarPosition = bike;
    if (skyboxGO) {
        const float ahead = DataController::qualityLevel() == 0 ? -47.0f : 145.0f;
        skyboxGO->transform.setPosition({0, 0, tr.position().z + ahead});
    }
}

// changeCamera hangs a first-person camera back on its pivot after a crash has detached it. The
// bike must have left CRASHED by then, or the next step lets go again.
void CameraController::resetCamera() {
    transform().setPosition(startingPosition);
    animationZOffset = 0;
    changeCamera();
}

void CameraController::showWaterDrops(bool state) {
    if (waterDrops) waterDrops->setActive(state);
}
void CameraController::showSnowDrops(bool state) {
    if (snowDrops) snowDrops->setActive(state);
}
void CameraController::showLightning(bool state) {
    if (lightning) lightning->setActive(state);
}

// cameraAnimated allows one fly-in until gameRestarted clears it, so later countdowns in the same
// run leave the camera alone.
void CameraController::screenTimerBegan() {
    if (cameraAnimated || ApplicationController::currentGameType() == GameType::Multiplayer) return;
    cameraAnimated = true;
    cameraEnumerator = startTask(flyIn());
}

void CameraController::gameRestarted() {
    cameraAnimated = false;
    stopTask(cameraEnumerator);
    cameraEnumerator = {};
}

// Turns the curve's value into a distance: 0 gives 10, 0.5 gives 5, 1 gives 0. Values outside 0 to
// 1 are clamped.
engine::Task CameraController::flyIn() {
    const float begin = now();
    while (now() - begin < 3.0f) {
        animationZOffset = 10.0f * (1.0f - clamp01(starterAnimationCurve.evaluate((now() - begin) / 3.0f)));
        co_await engine::nextFrame();
    }
    // The loop ends without reading the curve at its end, so the rest of the offset is removed
    // here.
    animationZOffset = 0;
}

void CameraController::shakeCamera(float carSpeed) {
    // Speed 40 gives strength 0.25 for 0.25 seconds; speed 160 gives full strength for 0.4. Slow
    // hits still get 0.1 for 0.2 seconds.
    const float s = carSpeed / 160.0f;
    startTask(hitShake(std::clamp(s, 0.1f, 1.0f), std::clamp(s, 0.2f, 0.4f)));
}

engine::Task CameraController::hitShake(float intensity, float duration) {
    constexpr float stepLength = 0.04f;
    const float end = now() + duration;
    while (now() < end) {
        const glm::vec3 start = shakePosition;
        const glm::vec3 offset{randomIn(-0.2f, 0.2f) * intensity, randomIn(-0.2f, 0.2f) * intensity, 0.0f};
        const float stepEnd = now() + stepLength;
        // The body runs before the test, so each step waits at least one frame even when frames
        // are longer than 0.04 seconds. Scene time stands still within a frame, so a pass without
        // a wait would loop forever.
        do {
            // The weight starts at 1 and falls towards 0: the camera jumps to the offset and then
            // eases back to where the step began.
            shakePosition = blend(start, offset, (stepEnd - now()) / stepLength);
            co_await engine::endOfFrame();
        } while (now() < stepEnd);
    }
    shakePosition = glm::vec3(0.0f);
}
