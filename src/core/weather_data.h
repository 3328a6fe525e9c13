#pragma once
// The weather record a level carries.
#include <string>

#include <glm/vec4.hpp>

#include "core/game_types.h"

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct WeatherData {
    WeatherType weatherType = WeatherType::Day;
    std::string trafficReflection;  // cube map resource name
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.015f;
    bool isLightsOpen = true;  // not saved with the scene
};
