/*
 * Registers a builder for the crash spark effect, whose behaviour watches the particle system's
 * playing flag and turns each play into one burst and a short spray.
 */
#include "runs/crash_particle.h"

#include "engine/core/behaviour.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/particle_system.h"

namespace {
constexpr int kBurst = 60;
constexpr float kSpraySeconds = 0.25f;

// The particle state has no duration: a play spreads a burst, then sprays a moment and stops.
class CrashSparks : public engine::Behaviour {
public:
    engine::ParticleSystem* sparks = nullptr;
    void update() override {
        if (!sparks) return;
        if (!sparks->playing) {
            // A negative value means no play is under way. An update must see the system stopped
            // before the next play can burst again.
            spraying_ = -1.0f;
            return;
        }
        if (spraying_ < 0) {
            spraying_ = 0;
            sparks->emit(kBurst);
        }
        // Unscaled time keeps the spray at a quarter second even when game time is slowed.
        spraying_ += world().time().unscaledDeltaTime;
        if (spraying_ >= kSpraySeconds) sparks->stop();
    }

private:
    float spraying_ = -1.0f;
};

engine::Object* build(engine::World& world, engine::Object* parent) {
    engine::Object* o = world.createObject("crashParticle", parent);
    engine::Object* emitter = o->createChild("sparks");
    auto& ps = emitter->addComponent<engine::ParticleSystem>();
    ps.loop = false;
    ps.emissionRate = 120;
    ps.lifetime = 0.6f;
    ps.speed = 6;
    ps.size = 0.12f;
    ps.direction = {0, 1, 0};
    ps.spread = 0.8f;
    ps.color = {1.0f, 0.7f, 0.2f, 1.0f};
    ps.area = {0.4f, 0.2f, 0.6f};
    // The behaviour sits on the parent and keeps a raw pointer to the child's particle system, so
    // the two must live together.
    o->addComponent<CrashSparks>().sparks = &ps;
    return o;
}
}  // namespace

void registerCrashParticle() {
    // The check keeps an entry already under this name and makes repeated calls harmless.
    if (!engine::Resources::has("Particles/crashParticle")) engine::Resources::add("Particles/crashParticle", build);
}
