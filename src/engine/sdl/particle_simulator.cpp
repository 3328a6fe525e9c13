/*
 * Ages and moves each system's particles, drops the expired ones, then emits new ones in world
 * space. State is kept per system address between steps and discarded once a system is no longer
 * passed in.
 */
#include "engine/sdl/particle_simulator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <glm/gtc/random.hpp>

#include "engine/core/object.h"
#include "engine/scene/particle_system.h"

namespace engine {

namespace {
// A cap per emitter so a runaway emission rate cannot stall the frame.
constexpr std::size_t kMaxParticles = 2000;

// glm draws from std::rand: particles are decoration and must not disturb engine::Random.
glm::vec3 emitDirection(const glm::vec3& dir, float spread) {
    const glm::vec3 base = glm::length(dir) > 0 ? glm::normalize(dir) : glm::vec3(0, 1, 0);
    // Spread 0 keeps the given direction and 1 takes a fully random one. In between, opposite
    // vectors can nearly cancel out, hence the length test before normalizing.
    const glm::vec3 d = glm::mix(base, glm::sphericalRand(1.0f), std::clamp(spread, 0.0f, 1.0f));
    return glm::length(d) > 1e-4f ? glm::normalize(d) : base;
}
}  // namespace

void ParticleSimulator::step(const std::vector<ParticleSystem*>& systems, float dt) {
    std::unordered_set<const ParticleSystem*> alive;
    for (ParticleSystem* ps : systems) {
        alive.insert(ps);
        Emitter& e = emitters_[ps];
        for (Particle& p : e.particles) {
            p.age += dt;
            p.velocity += ps->gravity * dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });

        // Taking the burst resets it, so it is emitted once, even by a system that is not playing.
        int count = std::exchange(ps->burst, 0);
        if (ps->playing && ps->emissionRate > 0) {
            // At 25 per second and a step of 0.02 s each step adds 0.5, so a particle appears
            // every second step.
            e.carry += ps->emissionRate * dt;
            const float whole = std::floor(e.carry);
            e.carry -= whole;
            count += static_cast<int>(whole);
        }
        const glm::mat4 toWorld = ps->transform().localToWorld();
        // Particles beyond the cap are lost, not owed to a later step.
        for (int i = 0; i < count && e.particles.size() < kMaxParticles; ++i) {
            const glm::vec3 local = glm::linearRand(-ps->area * 0.5f, ps->area * 0.5f);
            const glm::vec3 dirWorld = glm::vec3(toWorld * glm::vec4(emitDirection(ps->direction, ps->spread), 0));
            const float len = glm::length(dirWorld);
            // Normalizing removes the transform's scale from the direction, so speed is in world
            // units; the start position does keep the scale.
            e.particles.push_back({glm::vec3(toWorld * glm::vec4(local, 1)),
                                   (len > 0 ? dirWorld / len : dirWorld) * ps->speed, 0.0f,
                                   std::max(ps->lifetime, 0.01f)});
        }
    }
    std::erase_if(emitters_, [&](const auto& kv) { return !alive.contains(kv.first); });
}

}  // namespace engine
