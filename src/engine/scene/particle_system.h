#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

struct Material;

// Emitter state; the window simulates and draws the particles.
struct ParticleSystem final : Component {
    bool playing = false;
    bool loop = true;
    float emissionRate = 20.0f;  // per second while playing
    float lifetime = 1.0f;
    float speed = 5.0f;
    float size = 0.1f;
    glm::vec3 direction{0, 1, 0};
    float spread = 0.3f;  // 0 = straight, 1 = any direction
    glm::vec4 color{1.0f};
    glm::vec3 area{0.0f};                // emitter box size
    glm::vec3 gravity{0.0f};             // acceleration of every particle, world units/s²
    float stretch = 0;                   // > 0: drawn as a streak this many seconds of its motion long
    int burst = 0;                       // particles still to emit at once
    std::shared_ptr<Material> material;  // shared by the emitters that draw alike; may be none
    void play() { playing = true; }
    void stop() { playing = false; }
    void emit(int count) { burst += count; }
    bool isPlaying() const { return playing; }
};

}  // namespace engine
