// What the vehicles and the police HUD ask about the road around them. One pass over the
// vehicles on the road each; nothing is allocated after the first best-lane search.
#include <algorithm>
#include <cstdlib>

#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"

namespace {
// The largest float, so any real distance compares smaller and an empty lane counts as endless
// road.
constexpr float none = FrontCarData::none;
bool isLane(int lane) { return lane >= 0 && lane < 4; }
}  // namespace

// Finds the nearest vehicle in thisCar's lane on the side it drives towards, comparing centres.
// positionZ receives a place on the road, not a gap. With nobody there the outputs are zero and
// the result is false, so test the result before using them.
bool TrafficController::getNextCar(const AIController& thisCar, float& positionZ, float& speed, bool& isPolice) const {
    const float a = thisCar.transform().localPosition.z;
    const int lane = thisCar.currentLaneIndex;
    const AIController* candidate = nullptr;
    float nearest = none;
    for (const AIController* x : activeAI) {
        if (x == &thisCar || x->currentLaneIndex != lane) continue;
        const float z = x->transform().localPosition.z;
        float d = 0;
        if (thisCar.isSameDirection) {
            if (!(z > a)) continue;
            d = z - a;
        } else {
            if (!(z < a)) continue;
            d = a - z;
        }
        if (d < nearest) {
            nearest = d;
            candidate = x;
        }
    }
    // The bike is no AIController, so it needs its own check, and it matters only to cars with
    // isSameDirection. It wins when nearer than the candidate: for a car at 100, a bike at 130 (30
    // away) beats a vehicle at 160 (60 away).
    if (carController && carController->currentLaneIndex == lane && thisCar.isSameDirection) {
        const float bikeZ = carController->transform().localPosition.z;
        if (bikeZ > a && (!candidate || bikeZ - a < nearest)) {
            positionZ = bikeZ - carController->halfLength;
            speed = carController->currentSpeed;
            isPolice = false;
            return true;
        }
    }
    if (candidate) {
        positionZ = candidate->transform().localPosition.z - candidate->halfLength;
        speed = candidate->speed;
        isPolice = candidate->type == AIType::POLICE;
        return true;
    }
    positionZ = 0;
    speed = 0;
    isPolice = false;
    return false;
}

// Decides whether aiCar has room in laneIndex, allowing for speed differences. On success distance
// holds the z of the nearest rear end ahead, not a gap. aiCar is not skipped in the loop, so
// asking about the lane it occupies can find the car itself.
bool TrafficController::getAICarInArea(int laneIndex, const AIController& aiCar, float& speed, float& distance) const {
    const float rear = aiCar.positionZ - aiCar.halfLength - 1.0f;
    const float front = aiCar.positionZ + aiCar.halfLength;
    float nearest = none, nearestSpeed = none;
    // false when the body [r, f] moving at v reaches into the mover's guarded area.
    const auto examine = [&](float z, float half, float v) {
        // The guarded area grows by the closing speed: backwards for a faster body, forwards for a
        // slower one. With aiCar at 100, halfLength 2 and speed 50, a body doing 70 is refused if
        // it touches 77 to 103, one doing 40 if it touches 97 to 113.
        const float behind = std::clamp(v - aiCar.speed, 0.0f, 200.0f);
        const float ahead = std::clamp(aiCar.speed - v, 0.0f, 200.0f);
        const float f = z + half, r = z - half;
        if (f >= rear - behind && r <= front + 1.0f + ahead) return false;
        if (r > front && r < nearest) {
            nearest = r;
            nearestSpeed = v;
        }
        return true;
    };
    for (const AIController* x : activeAI) {
        if (x->currentLaneIndex != laneIndex) continue;
        if (!examine(x->transform().localPosition.z, x->halfLength, x->speed)) {
            speed = distance = 0;
            return false;
        }
    }
    // Police skip this test, so the bike never blocks their move. The type check must stay before
    // examine, which also records the nearest body.
    if (carController && carController->currentLaneIndex == laneIndex && aiCar.type != AIType::POLICE &&
        !examine(carController->transform().localPosition.z, carController->halfLength, carController->currentSpeed)) {
        speed = distance = 0;
        return false;
    }
    // With nobody ahead both outputs are FrontCarData::none, so a free lane reads as unlimited
    // room and speed.
    distance = nearest;
    speed = nearestSpeed;
    return true;
}

// A plain overlap test with one unit of margin at each end, blind to speed. Unlike getAICarInArea,
// it counts the bike for police too.
bool TrafficController::checkLaneAvailable(int laneIndex, const AIController& aiCar) const {
    const float p = aiCar.positionZ, h = aiCar.halfLength;
    const auto occupies = [p, h](float z, float half) { return z + half >= p - h - 1.0f && z - half <= p + h + 1.0f; };
    for (const AIController* x : activeAI)
        if (x->currentLaneIndex == laneIndex && occupies(x->transform().localPosition.z, x->halfLength)) return false;
    if (carController && carController->currentLaneIndex == laneIndex &&
        occupies(carController->transform().localPosition.z, carController->halfLength))
        return false;
    return true;
}

// Picks the lane whose next vehicle is farthest ahead, then checks that the lanes crossed on the
// way leave room. It is not const because it rebuilds nextCarDistance, the shared scratch table,
// on each search.
int TrafficController::findBestLaneForSpeed(const AIController& first) {
    const float z = first.transform().localPosition.z;
    const float front = z + first.halfLength, rear = z - first.halfLength;
    const int c = first.currentLaneIndex;
    if (!isLane(c)) return c;
    nextCarDistance.resize(4);
    for (FrontCarData& e : nextCarDistance) e.Reset();
    const auto note = [&](int lane, float f, float r) {
        if (!isLane(lane)) return;
        FrontCarData& e = nextCarDistance[static_cast<std::size_t>(lane)];
        // A vehicle counts once its front passes the mover's rear, so one alongside is noted too
        // and its backPosZ can lie behind the mover's front.
        if (f > rear && f < e.frontPosZ) e = {f, r};
    };
    for (const AIController* x : activeAI)
        if (x != &first) note(x->currentLaneIndex, x->positionZ + x->halfLength, x->positionZ - x->halfLength);
    if (carController) {
        const float bikeZ = carController->transform().localPosition.z;
        note(carController->currentLaneIndex, bikeZ + carController->halfLength, bikeZ - carController->halfLength);
    }
    const auto back = [this](int lane) { return nextCarDistance[static_cast<std::size_t>(lane)].backPosZ; };

    const float own = back(c);
    // More than 100 free units is reason enough to stay; an empty lane always qualifies because
    // its backPosZ is none.
    if (own - front > 100.0f) return c;
    // On a two-way road an empty oncoming lane looks best of all; a car keeps to its side.
    const auto allowed = [&](int lane) { return lane == c || !first.isSameDirection || !isOncomingLane(lane); };
    int best = c;
    float bestBack = 0;
    // The strict comparison gives ties to the lowest lane index. If no allowed lane has a backPosZ
    // above zero, best stays the current lane.
    for (int lane = 0; lane < 4; ++lane)
        if (allowed(lane) && back(lane) > bestBack) {
            best = lane;
            bestBack = back(lane);
        }
    const int steps = std::abs(best - c);
    // The room needed grows with speed and with lanes crossed: at speed 50 a two-lane move needs
    // 10 * 2 = 20 units ahead. A single-lane move returns below without this test.
    const float need = std::clamp(first.speed / 5.0f, 1.0f, 20.0f) * static_cast<float>(steps);
    if (steps <= 1) return best;
    const int dir = best > c ? 1 : -1;
    // Both indices are valid here, because best is at least two lanes away in direction dir.
    const int adj = c + dir, far = c + 2 * dir;
    if (back(adj) < front + need) return c;
    if (back(far) >= front + need) return best;
    return own > back(adj) ? adj : c;
}

// Gives the distance to the nearest police vehicle level with or behind the bike, capped at 100,
// which also means none is near.
float TrafficController::getPoliceDistance(int& level1Count, int& level2Count, int& level3Count) const {
    level1Count = level2Count = level3Count = 0;
    float result = 100;
    const float bikeZ = carController ? carController->transform().localPosition.z : 0.0f;
    for (const AIController* x : activeAI) {
        if (x->type != AIType::POLICE) continue;
        const float d = bikeZ - x->transform().localPosition.z;
        if (d >= 0 && d < result) result = d;
        // Levels are counted for police at any distance, including those ahead of the bike that
        // the line above leaves out.
        if (x->level == 1)
            ++level1Count;
        else if (x->level == 2)
            ++level2Count;
        else if (x->level == 3)
            ++level3Count;
    }
    return result;
}

TrafficController::LaneAhead TrafficController::getLaneAheadOfBike(int laneIndex) const {
    LaneAhead lane;
    if (!carController) return lane;
    const float z = carController->transform().localPosition.z;
    const float front = z + carController->halfLength, rear = z - carController->halfLength;
    // Bike and vehicle speeds use different scales, so both are converted before comparing: a bike
    // at 100 gives 50, a vehicle at 120 gives 48 and one at 130 gives 52.
    const float bikeSpeed = 0.5f * carController->currentSpeed;  // road units a second
    for (const AIController* x : activeAI) {
        // A car on its way into the lane is in it already.
        if (x->currentLaneIndex != laneIndex && !(x->isSwitchingLane && x->targetLaneIndex == laneIndex)) continue;
        const float xz = x->transform().localPosition.z;
        const float xFront = xz + x->halfLength, xRear = xz - x->halfLength;
        // A car just behind is beside the bike too, when it is not falling back: it would take
        // the bike's rear on a move.
        const float xSpeed = 0.4f * (x->isSameDirection ? x->speed : -x->speed);
        // Oncoming vehicles have a negative xSpeed, so they get no extra margin behind a bike that
        // is moving forward.
        const float behind = xSpeed < bikeSpeed ? 0.0f : 2.0f;
        if (xFront > rear - behind && xRear < front + 1.0f) lane.besideBike = true;
        // The gap runs from the bike's front to the vehicle's rear. A vehicle less than one unit
        // ahead sets besideBike as well, and oncoming ones report a negative speedAhead.
        if (xRear >= front && xRear - front < lane.freeDistance) {
            lane.freeDistance = xRear - front;
            lane.speedAhead = x->isSameDirection ? x->speed : -x->speed;
        }
    }
    return lane;
}
