#pragma once
// What a run needs of a bike, taken once when the bike is set up; later upgrades do
// not reach a bike already on the road.
#include <optional>
#include <string>
#include <vector>

#include "core/car_data.h"

class CachedCarData {
public:
    explicit CachedCarData(const CarData& orgData);

    // The option lists never change at run time, so copies read the same as the record's.
    std::vector<CarColor> availableColors;
    std::vector<CarDecal> availableDecals;
    std::vector<CarTire> availableTires;
    bool hasExtraLife = false;
    float upgradedMaxSpeed = 0;
    float upgradedBraking = 0;
    float upgradedHandling = 0;
    float upgradedAcceleration = 0;
    int maxEngineGear = 0;
    std::string engineSoundID;
    // Empty only for a bike without options of that kind.
    std::optional<CarColor> lastSelectedColor;
    std::optional<CarDecal> lastSelectedDecal;
    std::optional<CarTire> lastSelectedTire;
};
