#pragma once
// The weather record of a level scene: fog and the traffic's reflection map.
#include <string>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/scene/render_settings.h"

struct WeatherData {
    WeatherType weatherType = WeatherType::Day;
    std::string trafficReflection;  // cube map name
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogDensity = 0.015f;
    bool isLightsOpen = true;
};
