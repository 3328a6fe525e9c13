#pragma once
// The speed at the start of each gear and the engine revolutions within a gear.
#include <vector>

// maxEngineGear + 2 entries; gear g spans entry g to entry g + 1, the last entry is the
// top speed. A gear count below 1 is logged and ridden as one gear.
std::vector<float> buildSpeedAtGears(float upgradedMaxSpeed, int maxEngineGear);

// Revolutions at speed v in gear g; 0 in a gear outside the table.
float rpmForGear(const std::vector<float>& speedAtGears, int gear, float v);
