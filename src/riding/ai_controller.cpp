/*
 * Drives one vehicle on the road. update runs step, which picks a target speed from the car ahead,
 * moves the speed towards it, slides between lanes and turns the body, each stage reading members
 * the former one left; lateUpdate then tests for contact. actionMode replaces the plain traffic
 * rules with gears, harder lane changes and police blocking. In an online race step leaves speed
 * and position alone and handles only looks, crashes and near passes. setup gathers the scene
 * parts, setProperties sets speeds for a run, and resetAI parks the vehicle again.
 */
#include "riding/ai_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/mesh_shape.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/level_controller.h"

namespace {
bool inOnlineRace() { return ApplicationController::currentGameType() == GameType::Multiplayer; }

void show(engine::Object* o, bool on) {
    // Acts only on a change, so it can be called every frame.
    if (o && o->activeSelf() != on) o->setActive(on);
}
void show(engine::MeshShape* r, bool on) {
    if (r) r->visible = on;
}
bool isLane(int lane) { return lane >= 0 && lane < static_cast<int>(TrafficController::lanePositions.size()); }
}  // namespace

float AIController::now() const { return static_cast<float>(world().time().time); }

void AIController::onEnable() {
    // The callback holds this, so onDisable has to drop the subscription.
    volumeSubscription_ = DataController::sfxVolumeChanged.subscribe([this](float v) { volumeChanged(v); });
}
void AIController::onDisable() { volumeSubscription_.reset(); }

void AIController::update() { step(world().time().deltaTime); }

void AIController::lateUpdate() {
    if (isActive) checkCollisions();
}

void AIController::setup() {
    carController = GameController::carController;
    playerTransform = carController ? &carController->object() : nullptr;
    aiTransform = &object();
    bodyContainer = object().findChild("body");
    // Without a child named body the first listed body object takes its place.
    if (!bodyContainer && !bodyObjs.empty()) bodyContainer = bodyObjs.front();
    engineAudio = object().getComponent<engine::AudioSource>();
    DataController* data = DataController::instance();
    volumeChanged(data ? data->sfxVolume() : 1.0f);
    for (engine::Object* o : farLights) show(o, ApplicationController::currentWeatherType == WeatherType::Night);
    if (blinkerLeft && blinkerRight) {
        // Promises that both blinkers exist; moveAcrossLane relies on it and uses them without a
        // null test. It must be set before switchSignals, which does nothing otherwise.
        canBlink = true;
        switchSignals(false);
    }
    for (engine::Object* o : farFlares) show(o, false);
    show(sirenLights, false);
    lightState = ApplicationController::currentWeatherType != WeatherType::Day;
    // The first stop light doubles as a running light. It is set directly here because switchStops
    // returns early when the brake state does not change.
    if (!stopLights.empty()) show(stopLights.front(), lightState);
    forceStopsOff();
    if (LevelController* level = LevelController::instance()) {
        roadCurve = level->roadCurve;
        totalRoadLenght = level->levelLength;
    }
    topSpeed = maxSpeed;
}

void AIController::setProperties(bool isSameDir) {
    isSameDirection = isSameDir;
    // Oncoming vehicles face down the z axis.
    transform().localEulerAngles = {0.0f, isSameDir ? 0.0f : 180.0f, 0.0f};
    if (shadowTransform) shadowTransform->transform.localScale = {isSameDir ? 1.0f : -1.0f, 1.0f, 1.0f};
    const bool flares = !isSameDir && ApplicationController::currentWeatherType == WeatherType::Night;
    for (engine::Object* o : farFlares) show(o, flares);

    if (!actionMode) {
        brakeSpeed = brakeRate;
        accelerationSpeed = accelerationRate * 100.0f;
        topSpeed = maxSpeed * trafficSpeed;
        // Traffic that seldom changes lanes is held to 200 at most.
        if (trafficMobility <= 0.4f) topSpeed = std::clamp(topSpeed, 0.0f, 200.0f);
        speed = targetSpeed = engine::Random::range(trafficSpeed * minSpeed, topSpeed);
        if (type == AIType::POLICE) show(sirenLights, false);
    } else if (type == AIType::POLICE) {
        // Difficulty 0 gives half the brake and acceleration rates and half of maxSpeed;
        // difficulty 1 gives 1.5 times the rates and the full maxSpeed.
        const float a = actionDifficulty + 0.5f;
        brakeSpeed = brakeRate * a;
        accelerationSpeed = a * accelerationRate * 100.0f;
        topSpeed = targetSpeed = speed = (0.5f * actionDifficulty + 0.5f) * maxSpeed;
        show(sirenLights, true);
    } else {
        brakeSpeed = brakeRate;
        // Runs from minSpeed to maxSpeed with difficulty: 100 and 300 at 0.5 give 200. The current
        // speed is kept, so the vehicle builds up to it.
        topSpeed = minSpeed + actionDifficulty * (maxSpeed - minSpeed);
        accelerationSpeed = accelerationRate * (0.5f * actionDifficulty + 0.5f) * 100.0f;
        targetSpeed = speed;
    }
    laneChangeTryTime = 0;
}

void AIController::setIsCrashed(bool value) {
    isCrashed_ = value;
    if (!value) return;
    // Starts the phase of the hazard lights that stepCrash blinks.
    signalsBeginTime = now();
    if (inOnlineRace()) multiplayerCrashedOffsets.push_back(multiplayerOffset);
}

void AIController::switchSignals(bool isOn) {
    if (!canBlink) return;
    show(blinkerLeft, isOn);
    show(blinkerRight, isOn);
}

void AIController::switchStops(bool isOn) {
    const float t = now();
    if (stopLightState && t <= stopLightTime + 1.0f) return;  // a brake light stays on at least 1 s
    if (isOn == stopLightState) return;
    stopLightState = isOn;
    for (std::size_t i = 1; i < stopLights.size(); ++i) show(stopLights[i], isOn);
    // In the dark the first light stays lit when the brakes are released, while the others go out.
    if (!stopLights.empty()) show(stopLights.front(), isOn || lightState);
    stopLightMaterialValue = isOn ? 1.0f : -0.4f;
    if (isOn) stopLightTime = t;
}

// A reset means the lights go off now, however recently they came on.
void AIController::forceStopsOff() {
    // With the lowest float as start time, the 1 s hold in switchStops has long run out.
    stopLightTime = std::numeric_limits<float>::lowest();
    switchStops(false);
}

void AIController::volumeChanged(float volume) {
    if (engineAudio) engineAudio->volume = volume;
}

bool AIController::willChangeLane(int index) {
    const float t = now();
    // The draws are held for a second; drawing every frame would make even a small chance come up
    // almost at once. With mobility 0.75 the first succeeds about three times in four, the second
    // about half the time.
    if (t - lastMobilityCalculation > 1.0f) {
        mobilityResult1 = trafficMobility > engine::Random::range(0.01f, 1.0f);
        mobilityResult2 = trafficMobility > engine::Random::range(0.5f, 1.0f);
        lastMobilityCalculation = t;
    }
    return index == 1 ? mobilityResult1 : mobilityResult2;
}

bool AIController::handleLaneChange(float, float) {
    // True means a lane move is under way, whether it began earlier or in this call.
    if (isSwitchingLane) return true;
    if (!isSameDirection || !trafficController) return false;
    const int best = trafficController->findBestLaneForSpeed(*this);
    if (best == targetLaneIndex) {
        // Counts the time in which no better lane turned up and starts over after 4 s;
        // checkFrontCar reads it to pace its attempts in action mode.
        laneChangeTryTime += dt_;
        if (laneChangeTryTime > 4.0f) laneChangeTryTime = 0;
        return false;
    }
    laneChangeTryTime = 0;
    return changeLane(best);
}

std::vector<int> AIController::findLaneToSwitch() const {
    switch (currentLaneIndex) {
        case 0: return {1};
        case 1: return {0, 2};
        case 2:
            // On a two-way road lane 2 does not offer a move to lane 1.
            if (ApplicationController::currentLaneType == LaneType::Twoway) return {3};
            return {1, 3};
        case 3: return {2};
        default: return {};
    }
}

bool AIController::forceLaneChange(int newLaneIndex) {
    if (isSwitchingLane || !isSameDirection || !trafficController) return false;
    float s = 0, d = 0;
    for (int c : findLaneToSwitch()) {
        if (newLaneIndex == -1) {
            // A true from getAICarInArea is what lets the change go ahead, whatever its name
            // suggests. -1 accepts whichever neighbouring lane passes first.
            if (c != currentLaneIndex && trafficController->getAICarInArea(c, *this, s, d)) return changeLane(c);
        } else if (c == newLaneIndex && trafficController->getAICarInArea(c, *this, s, d)) {
            return changeLane(c);
        }
    }
    if (newLaneIndex < 0) return false;
    // A distant lane is approached one step at a time: from 0 towards 3 this tries 1. The wanted
    // lane must differ from the current one, as checkFrontCar makes sure.
    const int towards = currentLaneIndex < newLaneIndex ? currentLaneIndex + 1 : currentLaneIndex - 1;
    if (trafficController->getAICarInArea(towards, *this, s, d)) return changeLane(towards);
    return false;
}

bool AIController::changeLane(int newLaneIndex) {
    if (isSwitchingLane || !isLane(newLaneIndex)) return false;
    const float t = now();
    // Plain traffic waits between moves, the longer the lower its mobility: 0.7 means more than 3
    // s.
    if (!actionMode && !(t - lastLaneChangeTime > (1.0f - trafficMobility) * 10.0f)) return false;
    // From here on only the plan is stored; moveAcrossLane carries it out frame by frame.
    isSwitchingLane = true;
    lastLaneChangeTime = laneChangeMovementBeginTime = t;
    targetLaneIndex = newLaneIndex;
    previousLanePosition = transform().localPosition.x;
    nextLanePosition = TrafficController::lanePositions[static_cast<std::size_t>(newLaneIndex)] +
                       (level >= 3 ? engine::Random::range(-0.2f, 0.2f) : 0.0f);
    // Guards the division when trafficSpeed is 0.
    const float r = trafficSpeed > 0 ? speed / trafficSpeed : speed;
    const auto n = static_cast<float>(std::abs(currentLaneIndex - targetLaneIndex));
    // Action vehicles take longer the more lanes they cross: a racer with r = 80 needs 0.8 s per
    // lane. Plain traffic goes by speed alone, and r = 300 gives 2 s. With n = 0 the duration is 0
    // and moveAcrossLane ends the move at once.
    if (type == AIType::RACER && actionMode)
        laneChangeDuration = std::clamp(r / 100.0f, 0.5f, 1.0f) * n;
    else if (actionMode)
        laneChangeDuration = std::clamp(r / 100.0f, 1.5f, 3.0f) * n;
    else
        laneChangeDuration = std::clamp(3.0f - r / 300.0f, 1.5f, 3.0f);
    return true;
}

void AIController::checkFrontCar() {
    // Speed 150 gives k = 1, a look-ahead of 70 and a base gap of 20; in action mode 105 and 10.
    const float k = std::clamp(speed / 150.0f, 0.5f, 2.0f);
    float lookAhead = 50.0f * k + 20.0f;
    float baseGap = 20.0f * k;
    if (actionMode) {
        lookAhead *= 1.5f;
        baseGap *= 0.5f;
    }
    bool ready1 = willChangeLane(1);
    bool ready2 = willChangeLane(2);
    emergencyBrake = false;
    if (!actionMode) {
        targetSpeed = topSpeed;
    } else {
        // After 2 s without a better lane the target is no longer reset to topSpeed and starts
        // from the last frame's value.
        if (laneChangeTryTime < 2.0f)
            targetSpeed = topSpeed;
        else
            handleLaneChange();
        ready1 = ready2 = true;
    }

    float p = 0, vA = 0;
    bool police = false;
    if (trafficController && trafficController->getNextCar(*this, p, vA, police)) {
        // Measured from the vehicle's own front in its direction of travel. step refreshes
        // positionZ after this call, so it is the value of the previous step.
        const float gap = isSameDirection ? p - positionZ - halfLength : positionZ - halfLength - p;
        if (gap < lookAhead) {
            // The gap to keep grows with the closing speed: at 150 behind a car doing 130 it is 20
            // + 20 = 40, in action mode (10 + 20) * 0.2 = 6.
            const float m = (baseGap + std::clamp(speed - vA, 1.0f, 200.0f)) * (actionMode ? 0.2f : 1.0f);
            if (gap <= 0) {
                if (gap > -100.0f && vA <= speed) {
                    // Already level with the car ahead: speed is cut at once, without waiting for
                    // controlSpeed to brake.
                    targetSpeed = speed = 0.5f * vA;
                    emergencyBrake = true;
                }
            } else if (gap < 3.0f) {
                if (vA <= speed && handleLaneChange()) {
                    targetSpeed = speed = 0.8f * vA;
                    emergencyBrake = true;
                }
            } else if (gap < m) {
                // Too close: move to another lane if possible, otherwise fall back to 90% of the
                // other car's speed.
                if ((ready2 || police) && vA < topSpeed && handleLaneChange()) {
                    targetSpeed = topSpeed;
                } else if (0.9f * vA <= speed) {
                    targetSpeed = 0.9f * vA;
                    emergencyBrake = true;
                }
            } else if (gap > m + 3.0f) {
                if (actionMode && (ready2 || police) && vA < topSpeed) handleLaneChange();
            } else if ((ready1 || police) && vA < topSpeed && handleLaneChange()) {
                targetSpeed = topSpeed;
            } else {
                // The band from m to m + 3, where the vehicle settles in at the other car's speed
                // instead of switching between braking and speeding up.
                targetSpeed = actionMode && laneChangeTryTime >= 2.0f ? 0.8f * speed : vA;
            }
        }
    }

    // Despite its name isPlayerFront is true when this vehicle is ahead of the bike, so the police
    // car slows to hold the bike up.
    if (type == AIType::POLICE && actionMode && isPlayerFront && carController) {
        const float bikeSpeed = carController->currentSpeed;
        if (currentLaneIndex == carController->currentLaneIndex) {
            targetSpeed = 0.6f * bikeSpeed;  // blocks the bike
        } else if (distanceToPlayer > 10.0f) {
            // Moves in front of the bike first, then slows; while no lane move starts it matches
            // the bike if less than 40 ahead and drops to 80% of its speed if farther.
            if (forceLaneChange(carController->currentLaneIndex))
                targetSpeed = 0.5f * bikeSpeed;
            else
                targetSpeed = positionZ < playerPositionZ + 40.0f ? bikeSpeed : 0.8f * bikeSpeed;
        }
    }
    // A share of a standing bike's speed would be 0; the floor of 15 keeps the vehicle rolling.
    targetSpeed = targetSpeed < 15.0f ? 15.0f : std::min(targetSpeed, topSpeed);
}

void AIController::setDrivingDinamics() {
    if (DataController::qualityLevel() >= 2) {
        if (!tireTransforms.empty() && tireTransforms.front()) {
            // Looked up once and kept; wheels turn only while the first tire is visible.
            if (!firstTireRenderer_) firstTireRenderer_ = tireTransforms.front()->getComponent<engine::MeshShape>();
            if (!firstTireRenderer_ || firstTireRenderer_->visible)
                for (engine::Object* t : tireTransforms)
                    if (t) t->transform.localEulerAngles.x += speed * dt_ * 50.0f;
        }
        // The curve takes the position as a fraction of the road, so the length must not be 0.
        if (isSameDirection && bodyContainer && totalRoadLenght > 0) {
            float y = roadCurve.evaluate(transform().localPosition.z / totalRoadLenght);
            if (type == AIType::SPORT || type == AIType::POLICE) y *= 0.7f;
            bodyContainer->transform.localPosition.y = y;
        }
    }
    // step calls this before it picks a new target, so the lights follow the values of the
    // previous frame.
    if (isSameDirection && !inOnlineRace()) switchStops(targetSpeed < speed - 5.0f);
}

float AIController::easeInOutQuad(float time, float startValue, float changeInValue, float duration) {
    if (duration <= 0) return startValue + changeInValue;
    // Time is counted in halves of the duration. From 0 by 4 over 2 s: 0.5 at 0.5 s, 2 at 1 s and
    // 4 at 2 s.
    float t = time / (duration / 2.0f);
    if (t < 1.0f) return startValue + changeInValue / 2.0f * t * t;
    t -= 1.0f;
    return startValue - changeInValue / 2.0f * (t * (t - 2.0f) - 1.0f);
}

void AIController::resetAI() {
    // A stale side would hand the bike an end of contact when the vehicle is placed again.
    lastCollision = CollisionType::NONE;
    totalDistance = 0;
    transform().localPosition = parkingPosition;
    speed = 0;
    // Gear 1 with 0.1 is the lowest state of controlSpeed, where the floor is gear / 10.
    currentGear = 1;
    engineRPM = 0.1f;
    forceStopsOff();
    switchSignals(false);
    isActive = actionMode = isSwitchingLane = false;
}

float AIController::getDistance() const { return (totalDistance + transform().localPosition.z) / 1000.0f; }

// true when the crash ends this frame's step.
bool AIController::stepCrash() {
    // Loses 20 per second, so 60 takes 3 s to stop.
    if (speed > 0) speed = std::max(speed - 20.0f * dt_, 0.0f);
    const float x = transform().localPosition.x;
    const bool online = inOnlineRace();
    // Blinking waits until the wreck is nearly still or off the road; in an online race it starts
    // at once.
    if (online || speed < 5.0f || x > 6.0f || x < -6.0f) {
        if (currentBlinkDuration > singleblinkDuration) {
            for (engine::MeshShape* r : renderers)
                if (r) r->visible = !r->visible;
            currentBlinkDuration = 0;
        }
        currentBlinkDuration += dt_;
        totalBlinkDuration += dt_;
        if (totalBlinkDuration < invulnerableDuration) return true;
        // End the contact first: recycling forgets its side.
        endContact();
        if (!online && trafficController) trafficController->makeReusable(*this);
        return true;
    }
    if (canBlink) {
        // One on and one off phase per period: with blinkerDuration 0.4 the lights are on to 0.4 s
        // and off to 0.8 s.
        const bool on = std::fmod(now() - signalsBeginTime, 2.0f * blinkerDuration) < blinkerDuration;
        switchSignals(on);
    }
    return false;
}

void AIController::controlSpeed() {
    // An emergency brakes twice as hard.
    const float brake = brakeSpeed * (emergencyBrake ? 200.0f : 100.0f) * dt_;
    if (!actionMode) {
        if (targetSpeed > speed)
            speed = std::min(speed + accelerationSpeed * dt_, targetSpeed);
        else
            speed = std::max(speed - brake, targetSpeed);
        return;
    }
    float& g = currentGear;
    float& e = engineRPM;
    if (targetSpeed > speed) {
        // Higher gears rev up more slowly: gear 1 goes from 0.1 to 1 in 0.9 s, then gear 2 goes
        // from 0.2 to 1 in 1.6 s.
        if (e < 1.0f) e += dt_ / g;
        if (e >= 1.0f && g < 5.0f) {
            g += 1.0f;
            e = g / 10.0f;
        }
    } else if (targetSpeed < speed) {
        // Revs fall to the gear's floor first; from there it shifts down one gear per frame, since
        // each new gear starts on its own floor.
        if (e > g / 10.0f) e -= dt_ / g;
        if (g > 1.0f && e <= g / 10.0f) {
            g -= 1.0f;
            e = g / 10.0f;
        }
    }
    // Lifts the nose in moveAndTurn while there is more than 2 of speed to gain.
    accelerationAngle = targetSpeed > speed + 2.0f ? 2.0f * e : 0.0f;
    // The pull follows the revs, so it sags after each upshift; min and max stop exactly at the
    // target.
    if (targetSpeed > speed)
        speed = std::min(speed + accelerationSpeed * e * dt_, targetSpeed);
    else
        speed = std::max(speed - brake, targetSpeed);
    if (type == AIType::RACER && engineAudio) engineAudio->pitch = e + 0.6f;
}

// The x of this frame; rho is the body roll of the lane move.
float AIController::moveAcrossLane(float& rho) {
    rho = 0;
    const float x = transform().localPosition.x;
    if (!isSwitchingLane) return x;
    const float t0 = now();
    const float duration = laneChangeDuration;
    // A long frame must not run the curve past its end, where it turns back.
    const float elapsed = std::min(t0 - laneChangeMovementBeginTime, std::max(duration, 0.0f));
    const bool ended = duration <= 0 || elapsed >= duration;
    const float newX =
        ended ? nextLanePosition
              : easeInOutQuad(elapsed, previousLanePosition, nextLanePosition - previousLanePosition, duration);
    if (actionMode && duration > 0 && DataController::qualityLevel() >= 2) {
        const float t = elapsed / (duration * 0.5f);
        // The roll swings from one side to the other during the move: over 2 s, r is 0.5 at the
        // start, 0 halfway and -0.5 at the end.
        const float r = t < 1.0f ? (1.0f - t * t) / duration : (t - 1.0f) * (t - 3.0f) / duration;
        rho = nextLanePosition < previousLanePosition ? r : -r;
    }
    if (!actionMode && canBlink) {
        const bool on = std::fmod(t0 - laneChangeMovementBeginTime, 2.0f * blinkerDuration) < blinkerDuration;
        // Lower x is left. Only the blinker on the side of the move flashes.
        engine::MeshShape* side = nextLanePosition < previousLanePosition ? blinkerLeft : blinkerRight;
        if (side->visible != on) side->visible = on;
    }
    if (ended || std::fabs(newX - nextLanePosition) < 0.01f) {
        isSwitchingLane = false;
        switchSignals(false);
        return newX;
    }
    // The wanted lane has closed before the vehicle entered it: return to the current lane within
    // 1 s from where it is. Target and current lane are then equal, so this does not trigger again
    // on the way back.
    if (currentLaneIndex != targetLaneIndex && trafficController &&
        !trafficController->checkLaneAvailable(targetLaneIndex, *this)) {
        targetLaneIndex = currentLaneIndex;
        laneChangeMovementBeginTime = t0;
        laneChangeDuration = 1;
        previousLanePosition = x;
        nextLanePosition = TrafficController::lanePositions[static_cast<std::size_t>(targetLaneIndex)] +
                           (level >= 3 ? engine::Random::range(-0.4f, 0.4f) : 0.0f);
    }
    return newX;
}

void AIController::moveAndTurn(float newX, float rho) {
    glm::vec3& p = transform().localPosition;
    const float step = speed * dt_ * speedFactor;
    const float newZ = isSameDirection ? p.z + step : p.z - step;
    glm::vec3 dir{newX - p.x, 0.0f, newZ - p.z};
    const float len = glm::length(dir);
    if (len > 0.00001f) dir /= len;
    // A vehicle that did not move has no direction and keeps its heading.
    if (glm::dot(dir, dir) >= 1e-10f) {
        // Vehicles only turn about y, where the spherical blend is a blend of the angle.
        const float lookX = type == AIType::LONG ? dir.x * 0.2f : dir.x;
        const float targetYaw = lookX == 0.0f ? (dir.z < 0 ? 180.0f : 0.0f) : glm::degrees(std::atan2(lookX, dir.z));
        glm::vec3& euler = transform().localEulerAngles;
        // Takes the shorter way round: from 350 to 10 degrees it turns 20, not -340.
        const float turn = std::remainder(targetYaw - euler.y, 360.0f);
        // The share is capped at 1, so a frame longer than 0.1 s does not turn past the goal.
        if (turn != 0.0f) euler.y += turn * std::min(10.0f * dt_, 1.0f);
        if (actionMode && bodyContainer && DataController::qualityLevel() >= 2) {
            glm::vec3& e = bodyContainer->transform.localEulerAngles;
            const glm::vec3 goal{-accelerationAngle, e.y, rho * skidAngle};
            e += (goal - e) * std::min(5.0f * dt_, 1.0f);
        }
    }
    p = {newX, p.y, newZ};
    // Where laneOf finds no lane the last index stays.
    if (auto lane = road::laneOf(newX)) currentLaneIndex = *lane;
}

void AIController::step(float dt) {
    if (!isActive || !carController) return;
    // The helpers below read the frame time from this member, so it has to be set first.
    dt_ = dt;
    setDrivingDinamics();
    const bool online = inOnlineRace();
    const float bikeZ = carController->transform().localPosition.z;
    if (!online) {
        if (!actionMode) {
            checkFrontCar();
            const float z = transform().localPosition.z;
            // Plain traffic is recycled more than 100 behind the bike or 300 ahead of it, and the
            // step ends there.
            if (z < bikeZ - 100.0f || z > bikeZ + 300.0f) {
                if (trafficController) trafficController->makeReusable(*this);
                return;
            }
        } else if (GameController::gameStatus() != GameStatus::STARTING) {
            checkFrontCar();
            // A vehicle far ahead in a race eases off to half its top speed, so the bike can catch
            // up.
            if (ApplicationController::currentGameType() == GameType::Racing && distanceToPlayer > 150.0f)
                targetSpeed = topSpeed * 0.5f;
            if (type == AIType::POLICE && transform().localPosition.z < bikeZ - 150.0f) {
                if (trafficController) trafficController->makeReusable(*this);
                return;
            }
        }
    }
    if (isCrashed_ && !actionMode && stepCrash()) return;

    positionZ = transform().localPosition.z;
    playerPositionZ = bikeZ;
    // The vehicle's far end against the bike's centre: 95 - 100 + 2 = -3.
    distanceToPlayer = positionZ - bikeZ + halfLength;
    isPlayerFront = positionZ > bikeZ + halfLength;

    if (!online) {
        controlSpeed();
        float rho = 0;
        const float newX = moveAcrossLane(rho);
        moveAndTurn(newX, rho);
    }
    // Last, because it reads the distances set above; it runs in online races too.
    checkNearPass();
}
