#pragma once
// Simulates the particles of the playing ParticleSystems; the renderer draws them.
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct ParticleSystem;

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
};

class ParticleSimulator {
public:
    struct Emitter {
        std::vector<Particle> particles;
        float carry = 0;  // fractional particles owed by the emission rate
    };
    // One step of these systems (the scene's active ones); the particles of any other are dropped.
    void step(const std::vector<ParticleSystem*>& systems, float dt);
    const std::unordered_map<const ParticleSystem*, Emitter>& emitters() const { return emitters_; }

private:
    std::unordered_map<const ParticleSystem*, Emitter> emitters_;
};

}  // namespace engine
