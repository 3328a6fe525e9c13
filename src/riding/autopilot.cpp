#include "riding/autopilot.h"

#include <algorithm>
#include <cmath>

#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/road_frame.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/racing_ui_controller.h"

namespace {
using GC = GameController;

// Seconds before the bike would reach the car ahead, at the bike's 0.5 v and the traffic's 0.4 w.
float secondsToReach(const TrafficController::LaneAhead& lane, float speed) {
    if (lane.freeDistance == FrontCarData::none) return 1e9f;
    const float closing = 0.5f * speed - 0.4f * lane.speedAhead;
    return closing > 0.0f ? lane.freeDistance / closing : 1e9f;
}

constexpr float kChangeLaneBelow = 2.5f;  // seconds to the car ahead
constexpr float kNitroAbove = 4.0f;
constexpr float kBetterBy = 0.3f;     // seconds a lane must gain to be worth the move
constexpr float kKeepBehind = 6.0f;   // road units left to the car ahead after braking
constexpr float kClearOfCar = 1.3f;   // sideways from a lane's centre, clear of a car in it
constexpr float kClearMargin = 0.2f;  // seconds to spare before not braking for such a car

// Brake when the road left ahead is not more than the bike needs to come down to the car's speed.
bool mustBrake(const TrafficController::LaneAhead& lane, float speed, float braking) {
    if (lane.freeDistance == FrontCarData::none) return false;
    const float closing = 0.5f * speed - 0.4f * lane.speedAhead;  // road units per second
    if (closing <= 0.0f) return false;
    const float deceleration = 0.5f * std::max(braking, 1.0f);  // road units per second squared
    return lane.freeDistance < closing * closing / (2.0f * deceleration) + kKeepBehind;
}

// Close beside a car about to be overtaken in a neighbouring lane, near enough for a near
// miss and clear of its side; else the lane's centre.
float passingLine(const CarController& bike, int lane) {
    constexpr float kNearMissMargin = 0.4f;  // inside the near-miss window of 0.8
    const float centre = road::laneX[static_cast<std::size_t>(lane)];
    const TrafficController* traffic = TrafficController::instance();
    if (!traffic || bike.currentSpeed < 100.0f) return centre;
    const float z = bike.transform().localPosition.z;
    for (const AIController* car : traffic->activeAI) {
        if (std::abs(car->currentLaneIndex - lane) != 1 || !car->isSameDirection || car->isCrashed()) continue;
        const float ahead = car->transform().localPosition.z - z;
        if (ahead < 0.0f || ahead > 25.0f) continue;
        const float side = car->transform().localPosition.x > centre ? 1.0f : -1.0f;
        return car->transform().localPosition.x - side * (car->halfWidth + bike.halfWidth + kNearMissMargin);
    }
    return centre;
}
}  // namespace

int Autopilot::chooseLane(int lane, float speed) {
    const TrafficController* traffic = TrafficController::instance();
    if (!traffic) return lane;
    const auto ahead = [&](int l) { return secondsToReach(traffic->getLaneAheadOfBike(l), speed); };
    const auto open = [&](int l) {
        return l >= 0 && l <= 3 && !TrafficController::isOncomingLane(l) && !traffic->getLaneAheadOfBike(l).besideBike;
    };
    if (ahead(lane) > kChangeLaneBelow) return lane;
    // The lane with the most time ahead that the bike can reach, never into oncoming traffic
    // or beside a car; a lane two away is reached through a clear neighbour.
    int best = lane;
    float bestTime = ahead(lane);
    for (const int step : {-1, 1}) {
        if (!open(lane + step)) continue;
        for (const int l : {lane + step, lane + 2 * step}) {
            if (l != lane + step && !open(l)) break;
            if (const float t = ahead(l); t > bestTime + kBetterBy) {
                best = lane + step;
                bestTime = t;
            }
        }
    }
    return best;
}

engine::InputState Autopilot::next() {
    engine::InputState input;
    // A career race's result cards wait for the player: the back key goes on to the results.
    if (RacingUIController::isOpen()) {
        if (!continued_) input.keysDown.insert("escape");
        continued_ = true;
        return input;
    }
    continued_ = false;
    const CarController* bike = GC::carController;
    if (!bike || GC::gameStatus() != GameStatus::INGAME || bike->carStatus == CarStatus::CRASHED) {
        if (nitroHeld_) input.keysUp.insert("left shift");
        nitroHeld_ = false;
        targetLane_ = -1;
        return input;
    }
    const float speed = bike->currentSpeed;
    const float x = bike->transform().localPosition.x;
    const int lane = road::laneOf(x).value_or(bike->currentLaneIndex);
    // A lane change is seen through before the next choice. Lanes are weighed at the speed the
    // bike would ride, so a car it has slowed behind still counts as in the way.
    if (targetLane_ < 0 || std::abs(road::laneX[static_cast<std::size_t>(targetLane_)] - x) < 0.3f)
        targetLane_ = chooseLane(lane, std::max(speed, bike->stats.upgradedMaxSpeed));

    const TrafficController* traffic = TrafficController::instance();
    const TrafficController::LaneAhead here =
        traffic ? traffic->getLaneAheadOfBike(targetLane_) : TrafficController::LaneAhead{};
    const float toReach = secondsToReach(here, speed);
    // Until the bike has left its lane, the car ahead in it counts too.
    const TrafficController::LaneAhead left = traffic && lane != targetLane_ ? traffic->getLaneAheadOfBike(lane) : here;
    const float braking = bike->stats.upgradedBraking;
    const float strafe = std::max(bike->stats.upgradedHandling * 0.08f, 0.1f);  // sideways, full stick
    // The car ahead in the lane being left matters only while the bike would reach it before
    // it is clear of its side.
    const float clearIn =
        std::max(0.0f, kClearOfCar - std::abs(x - road::laneX[static_cast<std::size_t>(lane)])) / strafe;
    const bool leftInTime = lane != targetLane_ && secondsToReach(left, speed) > clearIn + kClearMargin;
    input.keys.insert(mustBrake(here, speed, braking) || (!leftInTime && mustBrake(left, speed, braking)) ? "down"
                                                                                                          : "up");

    // Steer for a sideways speed that settles on the lane's line.
    const float line =
        targetLane_ == lane ? passingLine(*bike, lane) : road::laneX[static_cast<std::size_t>(targetLane_)];
    const float wanted = std::clamp((line - x) * 2.0f, -strafe, strafe);
    input.horizontalRaw = std::clamp(wanted / strafe, -1.0f, 1.0f);

    // Nitro on an open lane while the store lasts.
    const bool nitro =
        GC::nitroTotalTime > 0.0f && GC::nitroTimeLeft > 0.0f && toReach > kNitroAbove && targetLane_ == lane;
    if (nitro && !nitroHeld_) input.keysDown.insert("left shift");
    if (!nitro && nitroHeld_) input.keysUp.insert("left shift");
    if (nitro) input.keys.insert("left shift");
    nitroHeld_ = nitro;
    return input;
}
