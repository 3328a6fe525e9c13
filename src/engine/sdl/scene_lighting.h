#pragma once
// The lights of a drawn frame. Lights that have stood still for a few frames are "steady":
// what they cast on a face is kept with the face and only added up again, in the same order
// as the moving lights, so a kept sum is the very value a fresh one would be.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/light.h"
#include "engine/scene/render_settings.h"

namespace engine {

struct LightInfo {
    LightType type;
    glm::vec3 position;
    glm::vec3 towardsLight;  // directional: unit vector towards the light
    glm::vec3 color;         // colour x intensity
    float range;
    float cosHalfAngle;  // spot lights: light only inside the cone
    bool operator==(const LightInfo&) const = default;

    // Whether the light can reach a sphere.
    bool reaches(const glm::vec3& centre, float radius) const {
        return type == LightType::Directional || glm::distance(position, centre) < range + radius;
    }
    // The light cast at p on a surface facing n.
    glm::vec3 castAt(const glm::vec3& p, const glm::vec3& n) const;
};

struct Lighting {
    glm::vec3 ambient{0.0f};
    std::vector<LightInfo> lights;  // in the world's order
    std::vector<int> steadyAt;      // the steady lights: their places in `lights`
    std::vector<int> movingAt;      // the others
    // Changes whenever the ambient light or the steady lights change: kept sums of another
    // version are stale.
    std::uint64_t steadyVersion = 0;
    const RenderSettings* settings = nullptr;
    glm::vec3 eye{0.0f};
};

float fogFactor(const RenderSettings& rs, float distance);

// Follows the world's lights from one drawn frame to the next.
class LightTracker {
public:
    // This frame's lighting from the world's lights (in the world's order), seen from `eye`.
    const Lighting& gather(const std::vector<Light*>& lights, const glm::vec3& eye);

private:
    struct Tracked {
        const Light* light = nullptr;
        LightInfo info{};
        int stillFrames = 0;
    };
    std::vector<Tracked> tracked_;
    std::vector<const Light*> steady_;
    Lighting lighting_;
};

}  // namespace engine
