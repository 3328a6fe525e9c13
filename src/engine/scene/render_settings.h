#pragma once
#include <glm/glm.hpp>

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide lighting and fog, set by the level and weather.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec3 fogColor{0.7f, 0.75f, 0.8f};
    float fogDensity = 0.01f;
    float fogStartDistance = 50.0f;
    float fogEndDistance = 300.0f;
    glm::vec3 ambientLight{0.5f, 0.5f, 0.5f};
    float ambientIntensity = 1.0f;
    int shaderLod = 500;  // global shader level-of-detail limit
    static RenderSettings& current();
};

}  // namespace engine
