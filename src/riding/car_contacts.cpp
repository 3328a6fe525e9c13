// The bike's side of its contacts with traffic: crash, side scrape, rear bump or push, the
// lasting contact, and the blinking, invulnerable state after it is put back on the road.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/application_controller.h"
#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "engine/scene/mesh_shape.h"
#include "riding/ai_controller.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/rider_controller.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"

namespace {
// The tangent of the roll shifts the rectangle; near a quarter turn it would fly off the road.
constexpr float maxContactRoll = 80.0f;

// Gives the sideways shift for a roll in degrees. fmod keeps the sign, so -10 becomes 350 and
// folds back to -10, a shift of about -0.05; 100 folds to -80.
float rollShift(float rollDegrees) {
    float r = std::fmod(rollDegrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // tan repeats every half turn: fold into (-90, 90] and stay clear of the poles.
    if (r > 270.0f)
        r -= 360.0f;
    else if (r > 90.0f)
        r -= 180.0f;
    // Limits the shift to about 1.7 either way.
    r = std::clamp(r, -maxContactRoll, maxContactRoll);
    return 0.3f * std::tan(glm::radians(r));
}

// New contacts already count while the run is starting, but the speed lost in a lasting contact
// needs INGAME.
bool contactsCount() {
    const GameStatus s = GameController::gameStatus();
    return s == GameStatus::INGAME || s == GameStatus::STARTING;
}
bool runInGame() { return GameController::gameStatus() == GameStatus::INGAME; }

void play(SoundController* sound, AudioType type) {
    if (sound) sound->playFromPool(type);
}
void shakeRaceCamera(float speed) {
    if (CameraController* camera = CameraController::instance()) camera->shakeCamera(speed);
}
void resetRaceCamera() {
    if (CameraController* camera = CameraController::instance()) camera->resetCamera();
}
}  // namespace

// The speed difference from which a contact is a crash. It shrinks as the bike gets faster: 30 up
// to speed 100, 15 at 150, and 1 from about 197 on.
float CarController::crashThreshold(float speed) { return std::clamp((200.0f - speed) * 0.3f, 1.0f, 30.0f); }

// x and z name the corner with the smallest values. Roll moves the rectangle sideways without
// changing its width.
RoadRect CarController::rect() const {
    const glm::vec3& p = transform().localPosition;
    const float roll = bodyTransform ? bodyTransform->localEulerAngles.z : 0.0f;
    return {p.x - halfWidth - rollShift(roll), p.z - halfLength, 2.0f * halfWidth, 2.0f * halfLength};
}

void CarController::offerToRecording(CollisionType collisionType, const AIController& ai, bool carCrashed) {
    GameController::recordCrash(collisionType, ai.multiplayerIndex, carCrashed);
}

void CarController::hitEffects(const AIController& ai) {
    shakeRaceCamera(currentSpeed);
    // The horn's number is used directly as an AudioType, so the values of the two enums must stay
    // in step.
    play(soundController, static_cast<AudioType>(static_cast<int>(ai.hornType)));
    play(soundController, AudioType::HIT);
}

// Only a NORMAL bike reacts, which is what makes the blinking state invulnerable. An oncoming car
// or a police car always means a crash; otherwise the speed difference decides. At 150 the
// threshold is 15: a car doing 130 is a crash, one doing 140 a light hit.
void CarController::AIColliderEnter(CollisionType collisionType, AIController& ai) {
    if (carStatus != CarStatus::NORMAL || !contactsCount()) return;
    const float v = currentSpeed;
    const float w = ai.speed;
    const float d = v - w;
    const float threshold = crashThreshold(v);
    glm::vec3& p = transform().localPosition;
    const glm::vec3 carPosition = ai.transform().localPosition;

    if (!ai.isSameDirection || (d >= threshold && !ai.isCrashed()) || ai.type == AIType::POLICE) {
        offerToRecording(collisionType, ai, true);
        GameController* run = GameController::instance();
        if (run) run->playerMadeCrash(collisionType);
        glm::vec3 at = p;
        if (collisionType == CollisionType::LEFT)
            at.x -= halfWidth;
        else if (collisionType == CollisionType::RIGHT)
            at.x += halfWidth;
        else
            at.z += halfLength;
        if (run) run->playCrashParticleAtPos(at, true);
        if (InGameController* hud = InGameController::instance()) hud->displayBrokenGlass(carPosition.x < p.x);
        shakeRaceCamera(v);
        play(soundController, AudioType::CRASH);
        // The bike takes over the car's speed, negative for an oncoming one. The shake above used
        // v, the speed before the impact.
        currentSpeed = ai.isSameDirection ? w : -w;
        if (soundController) soundController->fadeOutCarEngineVolume();
        return;
    }
    if (d >= threshold) return;  // an already crashed car at high relative speed

    // A sports car in a career race is a rival's: its scrapes and bumps are not recorded.
    const bool rivalSport = ai.type == AIType::SPORT && ApplicationController::currentGameType() == GameType::Racing;
    switch (collisionType) {
        case CollisionType::LEFT:
        case CollisionType::RIGHT:
            if (ai.isCrashed()) return;
            hitEffects(ai);
            if (!rivalSport) offerToRecording(collisionType, ai, false);
            break;
        case CollisionType::FRONT:
            carStatus = CarStatus::SMALL_HIT;
            // Moves the bike back until the two no longer overlap, and never forward: with the car
            // at 100 and half lengths 2 and 1, z is at most 97.
            p.z = std::min(p.z, carPosition.z - ai.halfLength - halfLength);
            if (ai.isCrashed()) return;
            // Drops below the car's speed by half the difference: 100 against 80 leaves 70. A
            // slower bike keeps its own speed. hitEffects comes after this, so its shake follows
            // the reduced speed.
            currentSpeed = std::max(0.0f, std::min(v, w - 0.5f * (v - w)));
            hitEffects(ai);
            if (!rivalSport) offerToRecording(collisionType, ai, false);
            break;
        case CollisionType::BACK:
            carStatus = CarStatus::SMALL_HIT;
            if (ai.isCrashed()) return;
            hitEffects(ai);
            // A rival keeps its speed and is not marked as crashed.
            if (rivalSport) return;
            offerToRecording(collisionType, ai, false);
            // Slower than the bike, so the car falls behind. It turns by the sign of the sideways
            // offset only when that is more than 1.
            ai.speed = std::max(0.0f, v - 2.0f);
            ai.setIsCrashed(true);
            ai.switchStops(true);
            ai.yRotation = p.x - carPosition.x > 1.0f ? 1.0f : (p.x - carPosition.x < -1.0f ? -1.0f : 0.0f);
            break;
        case CollisionType::NONE: break;
    }
}

void CarController::AIColliderStay(CollisionType collisionType, AIController& ai) {
    switch (collisionType) {
        case CollisionType::LEFT: handleLeftSideHit(); break;
        case CollisionType::RIGHT: handleRightSideHit(); break;
        case CollisionType::FRONT: {
            if (!runInGame() || (carStatus != CarStatus::SMALL_HIT && carStatus != CarStatus::NORMAL)) return;
            handleFrontSideHit();
            // Staying 1 below the car's speed lets the gap open again.
            currentSpeed = std::max(0.0f, std::min(currentSpeed, ai.speed - 1.0f));
            glm::vec3& p = transform().localPosition;
            p.z = std::min(p.z, ai.transform().localPosition.z - ai.halfLength - halfLength);
            break;
        }
        case CollisionType::BACK:
        case CollisionType::NONE: break;
    }
}

// Gives back the steering that a side contact blocked. Only SMALL_HIT is cleared, so a crash or
// the blinking outlasts the end of the contact.
void CarController::AIColliderExit() {
    currentStrafeSpeed = stats.upgradedHandling;
    if (carStatus == CarStatus::SMALL_HIT) carStatus = CarStatus::NORMAL;
}

// Steering into the car is blocked; the scrape costs speed.
void CarController::handleLeftSideHit() {
    // Only steering with a positive angle, away from the left side, still moves the bike; a zero
    // angle is blocked as well.
    currentStrafeSpeed = InputController::steeringAngle > 0.0f ? stats.upgradedHandling : 0.0f;
    if (runInGame()) currentSpeed -= 1.3f * world().time().deltaTime;
}

void CarController::handleRightSideHit() {
    currentStrafeSpeed = InputController::steeringAngle < 0.0f ? stats.upgradedHandling : 0.0f;
    if (runInGame()) currentSpeed -= 1.3f * world().time().deltaTime;
}

void CarController::handleFrontSideHit() { startTask(smallHitTask()); }

engine::Task CarController::smallHitTask() {
    carStatus = CarStatus::SMALL_HIT;
    co_await engine::seconds(0.5f);
    // The bike may have crashed or begun to blink during the half second, and that state must not
    // be overwritten.
    if (carStatus == CarStatus::SMALL_HIT) carStatus = CarStatus::NORMAL;
}

// Leaves CRASHED before the camera is reset, because the camera detaches itself in any frame that
// still finds the bike crashed. The gear task is stopped before it can finish, so isChangingGear
// is cleared by hand.
void CarController::realignCar() {
    carStatus = CarStatus::BLINKING;
    if (stoplight) stoplight->setActive(false);
    realignPosition(false);
    currentSpeed = baseSpeed;
    currentStrafeSpeed = stats.upgradedHandling;
    currentGear = 1;
    stopTask(gearUpDownEnumarator);
    isChangingGear = false;
    if (TrafficController* traffic = TrafficController::instance()) traffic->resetAllPoliceAIs();
    resetRaceCamera();
    if (soundController) soundController->startCarEngineSound();
}

void CarController::makeInvulnerable() {
    carStatus = CarStatus::BLINKING;
    if (stoplight) stoplight->setActive(false);
}

// The blinking can end on a hidden phase, so the meshes are forced visible, while the rider goes
// back to what isVisible says. Both timers restart from zero for the next blinking.
void CarController::makeVulnerable() {
    for (engine::MeshShape* r : renderers)
        if (r) r->visible = true;
    if (riderController) riderController->HideRider(!riderController->isVisible);
    if (stoplight) stoplight->setActive(true);
    currentBlinkDuration = totalBlinkDuration = 0;
    resetRaceCamera();
    carStatus = CarStatus::NORMAL;
}

// One timer paces the flips, the other ends the state. Flipping keeps no record of the phase and
// relies on makeVulnerable to finish visible.
void CarController::stepBlinking(float dt) {
    if (currentBlinkDuration > singleblinkDuration) {
        for (engine::MeshShape* r : renderers)
            if (r) r->visible = !r->visible;
        if (riderController) riderController->ToggleRenderers();
        currentBlinkDuration = 0;
    }
    currentBlinkDuration += dt;
    totalBlinkDuration += dt;
    if (totalBlinkDuration >= invulnerableDuration) makeVulnerable();
}
