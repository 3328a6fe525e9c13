/*
 * Drives a bike along the road frame by frame. For the player, pedal input changes currentSpeed,
 * and the gears, front-wheel lift, pose, movement, wheels, road loop and road edges follow from it
 * in a fixed order within one update. An opponent's wheels spin here, while its position comes
 * from elsewhere. The steps share state through members: stepFrontLift leaves an angle for
 * stepPose, and stepMove leaves the position that the loop and edge checks correct. The gear table
 * and statistics must be set up before the player's updates, and resetCar restores the starting
 * state for another run.
 */
#include "riding/car_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "menus/hub/menu_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/camera_controller.h"
#include "riding/gear_table.h"
#include "riding/input_controller.h"
#include "riding/road_frame.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "runs/level_controller.h"

namespace {

float clamp01(float a) { return std::clamp(a, 0.0f, 1.0f); }
// Because t is clamped, a long frame lands on the target instead of overshooting it: a rate of 10
// with a dt of 0.2 gives 2, which counts as 1.
float blend(float a, float b, float t) { return a + (b - a) * clamp01(t); }

glm::quat eulerDegrees(float x, float y, float z) {
    // Applied to a vector, the roll about z comes first, then the pitch about x, then the yaw
    // about y. Another order gives a different pose as soon as two angles are non-zero.
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

// Look rotation with +z forward and +y up; the identity for a (near) zero vector.
glm::quat lookRotation(const glm::vec3& v) {
    // Normalizing a zero vector would divide by zero and put NaN into the rotation, so short
    // vectors leave early.
    if (glm::dot(v, v) < 1e-10f) return glm::quat(1, 0, 0, 0);
    return glm::quatLookAtLH(glm::normalize(v), glm::vec3(0, 1, 0));
}

glm::quat towards(const glm::quat& from, const glm::quat& to, float fraction) {
    return glm::slerp(from, to, clamp01(fraction));
}

// Lights that a reset leaves as they are: the brakes and the night switch them.
constexpr std::array<std::string_view, 5> keptOnReset{"light_ground", "far_lights", "stop_left", "stop_right",
                                                      "stop_middle"};

}  // namespace

void CarController::awake() {
    carTransform = &transform();
    if (!soundController) soundController = SoundController::instance();
    // Limits the bike's centre, not its side: a road half-width of 6 and a bike half-width of 0.5
    // let x run from -5.5 to 5.5.
    availableRoadWidth = roadWidth - halfWidth;
    awakeAppearance();
}

void CarController::update() {
    if (MenuController::menuState != MenuState::INGAME || GameController::gameStatus() == GameStatus::PAUSED) return;
    const auto& t = world().time();
    if (carType == CarType::PLAYER)
        UpdatePlayer(t.deltaTime, t.unscaledDeltaTime, t.timeScale);
    else
        UpdateOpponent(t.deltaTime);
}

void CarController::UpdatePlayer(float dt, float unscaledDt, float timeScale) {
    // The speed at the start of the frame. The speed cap, the acceleration value and the engine
    // load below all compare against it, so it must be taken before the pedals act.
    const float u = currentSpeed;
    const bool ingame = GameController::gameStatus() == GameStatus::INGAME;

    // Crashed or finished: roll on and slow down.
    if (carStatus == CarStatus::CRASHED ||
        (ApplicationController::currentGameType() == GameType::Multiplayer && MultiplayerConnection::GameData &&
         MultiplayerConnection::GameData->SelfFinished)) {
        // This branch returns before the gear, pose, wheel and road steps, so a crashed or
        // finished bike rolls straight ahead with its body upright and is not looped back to the
        // level start. Losing 200 per second, it stops from 100 in half a second.
        totalGasDuration = 0;
        if (bodyTransform) bodyTransform->localEulerAngles = glm::vec3(0);
        transform().localPosition.z += currentSpeed * speedFactor * dt;
        if (currentSpeed > 0) currentSpeed = std::max(currentSpeed - 200.0f * dt, 0.0f);
        return;
    }

    // Pedals.
    bool turning = false;
    if (ingame) {
        steeringAngle = InputController::steeringAngle;
        // The higher the front wheel, the weaker the steering: at a full lift, with a duration of
        // 1, a quarter of the input remains.
        if (frontLifting || frontLiftDowning || frontLifted) steeringAngle *= 1.0f - 0.75f * frontLiftDuration;
        if (InputController::isBrakePressed) {
            totalGasDuration = 0;
            currentSpeed -= stats.upgradedBraking * dt;
            // A small hit brakes below the base speed, but never backwards.
            currentSpeed =
                carStatus == CarStatus::SMALL_HIT ? std::max(currentSpeed, 0.0f) : std::max(currentSpeed, baseSpeed);
            turnStopsOn();
        } else if (InputController::isGasPressed || GameController::isNitroDown) {
            // Holding nitro accelerates without the gas pedal, but the fourfold gain below also
            // needs isNitroActive.
            totalGasDuration += dt;
            maxGasDuration = std::max(maxGasDuration, totalGasDuration);
            const bool nitro = GameController::isNitroActive;
            const float k = nitro ? 4.0f : 1.0f;
            turning = currentGear >= 3 && std::abs(steeringAngle) > 0.3f;
            // During a gear change there is neither gain here nor coasting drag below, so without
            // braking the speed holds.
            if (!isChangingGear) {
                turnStopsOff();
                const float top = stats.upgradedMaxSpeed;
                // The gain shrinks towards top + 20 rather than top. At top it is still 20 / 3.5,
                // about 5.7 per second, which beats the drag of 5; aiming at top itself would
                // leave the bike short of it.
                if (stats.maxEngineGear <= 1) {
                    // The acceleration statistic cancels out of the one-gear gain.
                    currentSpeed += k * dt * (top - currentSpeed + 20.0f) / 3.5f;
                } else if (currentGear == 1) {
                    currentSpeed += k * dt * stats.upgradedAcceleration;
                } else if (currentGear >= 2) {
                    const int divisor = currentGear + currentGear / 2;  // half a gear in whole numbers: 3, 4, 6, 7, 9
                    float gain = dt * stats.upgradedAcceleration / static_cast<float>(divisor);
                    if (turning) gain *= 0.5f;
                    currentSpeed += k * gain;
                }
                // Nitro may exceed the top speed by 50. Once it ends, a bike still above the top
                // keeps its speed here and loses 5 per second to the drag: with a top of 200, a
                // speed of 230 fades gradually instead of dropping to 200 in one frame.
                if (nitro)
                    currentSpeed = std::min(currentSpeed, top + 50.0f);
                else if (u <= top)
                    currentSpeed = std::min(currentSpeed, top);
                else
                    currentSpeed = u;
            }
        } else {
            totalGasDuration = 0;
            turnStopsOff();
        }
    }

    // Coasting drag, also while accelerating.
    if (currentSpeed > baseSpeed && !isChangingGear) currentSpeed -= 5.0f * dt;

    // Revolutions and gears.
    currentRPM = rpmForSpeed();
    // Runs after the revolutions are computed, so in the frame of a shift currentRPM still belongs
    // to the old gear, and startShift hands that value to the task.
    stepGears();

    // Acceleration value; a frame without time changes nothing.
    if (dt > 0.0f)
        acceleration = blend(acceleration, std::clamp((currentSpeed - u) / (dt * 100.0f), -1.0f, 1.0f), 5.0f * dt);

    // The front wheel, the body's pose and the move along the road, in that order: the pose leans on the lift.
    stepFrontLift(dt);
    stepPose(dt);
    stepMove(dt);

    // Wheels and the blinking after a hit; then the road's frame and its edges, from the moved position.
    spinTires(dt);
    if (carStatus == CarStatus::BLINKING) stepBlinking(dt);
    stepRoadFrame();
    stepRoadEdges();

    // Sound, counters and score, only in game.
    if (ingame) {
        // At top speed the cap and the drag cancel out, so the speed no longer rises from frame to
        // frame. The margin of 3 keeps the engine sounding loaded there, with or without gas.
        const bool load = currentSpeed >= stats.upgradedMaxSpeed - 3.0f || (!turning && u < currentSpeed);
        if (soundController) {
            soundController->setCarEngineSoundPitch(currentRPM / maxRPM, currentGear, load);
            // Silent up to a speed of 75, then rising evenly to 0.5 at 150 and above.
            soundController->carWindVolume = std::clamp(currentSpeed / 150.0f - 0.5f, 0.0f, 0.5f);
        }
        if (currentSpeed >= 100.0f) GameController::finalHighspeedDuration += dt;
        if (frontLifted) GameController::finalFrontliftDuration += dt;
        if (ApplicationController::currentGameType() == GameType::Missions &&
            ApplicationController::currentLaneType == LaneType::Twoway) {
            const float x = transform().localPosition.x;
            DataController* data = DataController::instance();
            const bool keepRight = data ? data->trafficDirRight() : true;
            // The wrong side starts half a unit beyond the centre line. Coming back resets the
            // current stretch to zero, while the run's total keeps what it has gathered.
            if (keepRight ? x < -0.5f : x > 0.5f) {
                GameController::currentOppositeLaneDuration += dt;
                GameController::finalWrongLaneDuration += dt;
            } else {
                GameController::currentOppositeLaneDuration = 0;
            }
        }
        // Per step, not per second: with the fixed step that is 60 times a second.
        if (currentSpeed > 60.0f)
            GameController::selfScore += timeScale * currentSpeed * currentSpeed * currentSpeed * 0.000001f;
    }

    // Hard stop at the end of a run.
    if (InputController::isHardBrake) currentSpeed = blend(currentSpeed, 0.0f, unscaledDt);
}

void CarController::UpdateOpponent(float dt) {
    // The replay of the opponent's recorded run fills its position; here only the wheels.
    spinTires(dt);
}

void CarController::stepGears() {
    const auto entry = [this](int i) {
        return speedAtGears[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(speedAtGears.size()) - 1))];
    };
    // Never index past the table: a gear outside it keeps its place.
    if (currentGear < 0 || currentGear + 1 >= static_cast<int>(speedAtGears.size())) return;
    // Shifting up happens above the next gear's entry, shifting down 20 below the current one's.
    // If gear 2 starts at 60, the bike enters it above 60 and leaves it below 40, so a speed
    // hovering near 60 does not flip the gear back and forth.
    if (currentSpeed > entry(currentGear + 1)) {
        // The second condition makes sure an entry remains above the new gear. Without it the
        // guard at the top would return on each later call, and the bike could not shift down
        // again.
        if (currentGear < stats.maxEngineGear && currentGear + 2 < static_cast<int>(speedAtGears.size())) {
            ++currentGear;
            startShift(true);
        }
        playMuzzle();
    }
    if (currentSpeed < entry(currentGear) - 20.0f) {
        if (currentGear >= 2) {
            --currentGear;
            startShift(false);
        }
        playMuzzle();
    }
}

void CarController::startShift(bool up) {
    // Two shift tasks must not overlap: the older one would clear isChangingGear while the newer
    // one still runs.
    stopTask(gearUpDownEnumarator);
    gearUpDownEnumarator = startTask(shiftTask(up, currentRPM));
}

// Started with the current revolutions as target, so it ends at once.
engine::Task CarController::shiftTask(bool up, float targetRpm) {
    isChangingGear = true;
    if (up) {
        while (currentRPM > targetRpm) {
            currentRPM -= stats.upgradedAcceleration * 50.0f * world().time().deltaTime;
            co_await engine::nextFrame();
        }
    } else {
        while (currentRPM < targetRpm) {
            currentRPM += stats.upgradedAcceleration * 100.0f * world().time().deltaTime;
            co_await engine::nextFrame();
        }
    }
    isChangingGear = false;
}

// Three phases follow one another: rising for one second, holding the last angle while frontLifted
// is set, and lowering. Outside them the front moves slightly with the acceleration.
void CarController::stepFrontLift(float dt) {
    if (frontLifting) {
        frontLiftDuration += dt;
        frontLiftAngle = frontLiftCurve.evaluate(frontLiftDuration);
        if (frontLiftDuration >= 1.0f) {
            frontLifting = false;
            frontLifted = true;
            frontLiftDuration = 1.0f;
        }
    } else if (frontLiftDowning) {
        // The duration runs backwards from 1 to 0, so the lowering curve is read from its end to
        // its start. A full descent takes 1 / 1.3, about 0.77 seconds.
        frontLiftDuration -= 1.3f * dt;
        frontLiftAngle = frontLiftDownCurve.evaluate(frontLiftDuration);
        if (frontLiftDuration <= 0.0f) {
            frontLiftDowning = false;
            frontLiftDuration = 0.0f;
        }
    } else if (!frontLifted) {
        // Changes within 0.3 either way leave the front level. An acceleration of 0.8 gives a
        // target of 0.5, while -0.8 gives only -0.1, so braking dips the front far less than gas
        // raises it.
        const float target = acceleration > 0.3f    ? acceleration - 0.3f
                             : acceleration < -0.3f ? (acceleration + 0.3f) * 0.2f
                                                    : 0.0f;
        frontLiftAngle = blend(frontLiftAngle, target, 10.0f * dt);
    }
}

void CarController::stepPose(float dt) {
    if (pivotOrbit)
        pivotOrbit->setLocalRotation(
            towards(pivotOrbit->localRotation(), eulerDegrees(frontLiftAngle * 25.0f, 0, 0), 30.0f * dt));
    // Standing still counts as the slowest speed: full handlebar yaw, no division by 0.
    const float yawFactor = currentSpeed > 0.0f ? std::clamp(150.0f / currentSpeed, 1.0f, 3.0f) : 3.0f;
    // The handlebar turns less as speed grows: full steering of 1 gives 15 degrees up to a speed
    // of 50, 7.5 at 100 and 5 from 150 on.
    yRotationAngle = steeringAngle * yawFactor * 5.0f;
    // The lean works the other way round: with a factor of 30, full steering leans 15 degrees up
    // to a speed of 75 and 30 degrees from 150 on.
    const float roll = steeringAngle * xRotationFactor * std::clamp(currentSpeed / 150.0f, 0.5f, 1.0f);
    zRotationAngle = -roll;
    targetRotation = eulerDegrees(frontLiftAngle * -35.0f, 0, -roll);
    if (bodyTransform) {
        bodyTransform->setLocalRotation(towards(bodyTransform->localRotation(), targetRotation, 10.0f * dt));
        // The body also slides sideways with the lean, 0.3 units at 30 degrees; the shadow follows
        // by three quarters of that.
        bodyTransform->localPosition.x = blend(bodyTransform->localPosition.x, zRotationAngle * 0.01f, 10.0f * dt);
    }
    if (shadowGameTransform) {
        auto& p = shadowGameTransform->localPosition;
        p.x = blend(p.x, zRotationAngle * 0.0075f, 10.0f * dt);
        p.y = blend(p.y, 0.01f, 10.0f * dt);
    }
    if (steeringTransform) steeringTransform->localEulerAngles.y = yRotationAngle;
}

void CarController::stepMove(float dt) {
    auto& t = transform();
    const glm::vec3 old = t.localPosition;
    // The sideways step depends on steering and strafe speed, not on forward speed, and the height
    // is put back to 0 each time.
    const glm::vec3 next{old.x + dt * steeringAngle * currentStrafeSpeed * 0.08f, 0.0f,
                         old.z + currentSpeed * speedFactor * dt};
    t.localPosition = next;
    const glm::vec3 d = next - old;
    const glm::vec3 dir = glm::length(d) > 0.00001f ? glm::normalize(d) : glm::vec3(0);
    // Adding the forward vector to the unit direction halves the angle, so a bike moving 20
    // degrees off the road's axis turns towards 10. Standing still leaves just the forward vector,
    // which straightens it.
    t.setLocalRotation(towards(t.localRotation(), lookRotation(dir + glm::vec3(0, 0, 1)), 5.0f * dt));
}

void CarController::spinTires(float dt) {
    // The height is a divisor below, so zero must not get through.
    if (originalTireHeight <= 0.0f) return;
    const float degrees = currentSpeed * speedFactor * dt / originalTireHeight * 20.0f;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, tires.size()); ++i)
        if (tires[i]) tires[i]->localEulerAngles.x += degrees;
}

void CarController::stepRoadFrame() {
    auto& p = transform().localPosition;
    // Where laneOf finds no lane, the last known one stays.
    if (const auto lane = road::laneOf(p.x)) currentLaneIndex = *lane;
    const LevelController* level = LevelController::instance();
    const float length = level ? level->levelLength : 0.0f;
    // The jump waits until 20 units past the end. With a level of 1000, a z of 1020.5 becomes 20.5
    // and totalDistance grows by 1000, so getDistance gives 1.0205 km before and after.
    if (length > 0.0f && p.z >= length + 20.0f) {
        totalDistance += length;
        p.z -= length;
        if (TrafficController* traffic = TrafficController::instance()) traffic->moveToStart();
        placeFinishLine(length);
    }
}

// Within the last loop of a race its finish line comes into view.
void CarController::placeFinishLine(float length) {
    GameController* run = GameController::instance();
    if (!run) return;
    switch (ApplicationController::currentGameType()) {
        case GameType::Racing: {
            RacingController* racing = RacingController::instance();
            const RaceData* race = racing ? racing->currentRace() : nullptr;
            // Example with a loop of 1000 and a race of 2500: at a totalDistance of 2000 the
            // remaining 500 is less than a loop, so the line goes to 500. This relies on
            // totalDistance already including the finished loop.
            if (race && race->raceMode != RaceMode::Elimination && race->distance - totalDistance < length)
                run->showFinishLine(race->distance - totalDistance);
            break;
        }
        case GameType::Multiplayer: {
            // The opponent's own update does not count loops, so it takes over the player's total.
            if (MultiplayerConnection::GameData && MultiplayerConnection::GameData->GameID != 0 &&
                GameController::opponentController)
                GameController::opponentController->totalDistance = totalDistance;
            // TargetDistance is in kilometres, totalDistance in road units of one metre.
            const float target = static_cast<float>(MultiplayerConnection::SelectedRoomType.TargetDistance) * 1000.0f;
            if (target - totalDistance < length) run->showFinishLine(target - totalDistance);
            break;
        }
        default: break;
    }
}

void CarController::stepRoadEdges() {
    auto& t = transform();
    auto& p = t.localPosition;
    // One touch counts as one hit. After it, the bike must come 0.2 inside the edge before the
    // next can count; otherwise leaning on the edge would hit it again every frame.
    if (!canHitRoadSide && std::abs(p.x) < availableRoadWidth - 0.2f) canHitRoadSide = true;
    int side = 0;  // +1 right edge, -1 left edge
    if (p.x > availableRoadWidth)
        side = 1;
    else if (p.x < -availableRoadWidth)
        side = -1;
    if (side == 0) return;
    // The position is corrected on every frame beyond the edge, even when the hit itself has
    // already been counted.
    p.x = availableRoadWidth * static_cast<float>(side);
    t.localEulerAngles = glm::vec3(0);
    if (!canHitRoadSide) return;
    canHitRoadSide = false;
    if (currentSpeed < 50.0f) {
        if (CameraController* camera = CameraController::instance()) camera->shakeCamera(currentSpeed);
        totalGasDuration = 0;
        // A slow touch costs 15 but does not go below the base speed: with a base of 20, 45
        // becomes 30 and 30 becomes 20.
        currentSpeed = std::max(baseSpeed, currentSpeed - 15.0f);
        if (soundController) soundController->playFromPool(AudioType::HIT);
    } else {
        GameController* run = GameController::instance();
        if (run) run->playerMadeCrash(CollisionType::NONE);
        if (CameraController* camera = CameraController::instance()) camera->shakeCamera(currentSpeed);
        if (InGameController* hud = InGameController::instance()) hud->displayBrokenGlass(side < 0);
        if (run) run->playCrashParticleAtPos(p + glm::vec3(halfWidth * static_cast<float>(side), 0, 0), true);
        // Cleared after the camera shake, which takes its strength from the impact speed.
        currentSpeed = 0;
        if (soundController) {
            soundController->playFromPool(AudioType::CRASH);
            soundController->fadeOutCarEngineVolume();
        }
    }
}

// The three flags exclude one another, and stepFrontLift relies on that. The duration is left
// alone, so lifting again during a descent continues from the height reached.
void CarController::frontLift() {
    frontLifting = true;
    frontLiftDowning = false;
    frontLifted = false;
}

void CarController::frontLiftDown() {
    frontLifting = false;
    frontLiftDowning = true;
    frontLifted = false;
}

// totalDistance holds finished loops and z the current one: 2000 and 500 give 2.5 km.
float CarController::getDistance() const { return (totalDistance + transform().localPosition.z) / 1000.0f; }

glm::vec3 CarController::getPosition() const { return transform().position(); }

float CarController::rpmForSpeed() const { return rpmForGear(speedAtGears, currentGear, currentSpeed); }

void CarController::stopCar() {
    currentSpeed = 0;
    // Without this, steering would still push a standing bike sideways, since stepMove ignores the
    // forward speed there.
    currentStrafeSpeed = 0;
    if (soundController) soundController->fadeOutCarEngineVolume();
}

void CarController::realignPosition(bool resetZ) {
    auto& p = transform().localPosition;
    // An index outside 0 to 3 takes the nearest outer lane instead of reading past the lane table.
    const auto lane = static_cast<std::size_t>(std::clamp(startLaneIndex, 0, 3));
    p = glm::vec3(road::laneX[lane], 0.0f, resetZ ? 0.0f : p.z);
}

void CarController::resetCar() {
    // Tasks stop first, so none can change the values set below in a later frame.
    stopAllTasks();
    cancelAllInvokes();
    std::vector<engine::MeshShape*> all;
    object().getComponentsInChildren(all, true);
    for (auto* r : all)
        if (std::find(keptOnReset.begin(), keptOnReset.end(), r->object().name) == keptOnReset.end()) r->visible = true;
    if (stoplight) stoplight->setActive(false);
    InputController::ResetControls();
    realignPosition(true);
    currentSpeed = baseSpeed;
    // Undoes the zero that stopCar leaves behind; otherwise the bike could not steer sideways in
    // the next run.
    currentStrafeSpeed = stats.upgradedHandling;
    currentBlinkDuration = totalBlinkDuration = 0;
    totalDistance = 0;
    totalGasDuration = 0;
    frontLifting = frontLiftDowning = frontLifted = false;
    // A shift task stopped above never reaches the line that clears this flag, and leaving it set
    // would block both acceleration and drag.
    isChangingGear = false;
    currentGear = 1;
    steeringAngle = 0;
    hasExtraLife = stats.hasExtraLife;
    currentLaneIndex = startLaneIndex;
    carStatus = CarStatus::NORMAL;
    if (CameraController* camera = CameraController::instance()) camera->resetCamera();
}

void CarController::playMuzzle() {
    if (DataController::qualityLevel() <= 0) return;
    for (auto* ps : muzzleParticleSystems)
        if (ps) ps->play();
}

void CarController::turnStopsOn() {
    // Tests the member inGame, not the local ingame that UpdatePlayer derives from the game
    // status.
    if (inGame && stoplight) stoplight->setActive(true);
}

void CarController::turnStopsOff() {
    if (inGame && stoplight) stoplight->setActive(false);
}

// Both the shift points and the revolutions read this table, so it must be rebuilt whenever the
// top speed or the number of gears changes.
void CarController::buildGearTable() { speedAtGears = buildSpeedAtGears(stats.upgradedMaxSpeed, stats.maxEngineGear); }
