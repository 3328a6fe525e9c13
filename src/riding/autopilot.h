#pragma once
// A test aid that rides the player's bike for minutes: it reads the road ahead through the
// traffic's lane queries and answers with the input a player's keys and stick would give
// (gas, brake, steering, nitro), so the real input and the real bike do the riding. It
// reads only the scene, so a seeded run rides the same every time.
#include "engine/input/input.h"

class Autopilot {
public:
    // The input of the coming frame.
    engine::InputState next();

private:
    int chooseLane(int lane, float speed);
    int targetLane_ = -1;
    bool nitroHeld_ = false;
    bool continued_ = false;
};
