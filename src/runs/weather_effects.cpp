#include "runs/weather_effects.h"

#include <array>

#include "core/sound_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_settings.h"
#include "riding/camera_controller.h"
#include "runs/lightning_controller.h"
#include "runs/rain_controller.h"
#include "runs/snow_controller.h"

namespace {

// The volumes cover the four lanes and their verges, from ahead of the bike to behind the camera.
constexpr glm::vec3 kRainArea{26.0f, 0.0f, 50.0f};
constexpr glm::vec3 kSnowArea{30.0f, 18.0f, 60.0f};  // tall: flakes drift down slower than the bike passes
// Lens effects sit just beyond the camera's near plane (0.25), facing it.
constexpr float kLensDistance = 0.3f;

engine::ParticleSystem& particles(engine::Object& o, float lifetime, float size, glm::vec4 colour, glm::vec3 area,
                                  glm::vec3 gravity) {
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.lifetime = lifetime;
    ps.size = size;
    ps.color = colour;
    ps.area = area;
    ps.gravity = gravity;
    ps.direction = {0, 0, 1};  // start speed negative: towards the rider
    ps.spread = 0;
    ps.speed = 0;
    ps.play();
    return ps;
}

engine::Object* buildRain(engine::World& world, engine::Object* parent) {
    engine::Object* o = world.createObject("Rain", parent, false);
    // Falls the 10 up in about 0.75 s; drawn as streaks along the drop's motion.
    particles(*o, 0.75f, 0.025f, {0.72f, 0.77f, 0.88f, 0.55f}, kRainArea, {0, -35.0f, 0}).stretch = 0.035f;
    engine::Object* spit = o->createChild("spit");
    spit->transform.localPosition = {0, -9.9f, 0};
    auto& spray = particles(*spit, 0.25f, 0.05f, {0.8f, 0.85f, 0.95f, 0.5f}, {14.0f, 0.0f, 40.0f}, {0, -9.8f, 0});
    spray.direction = {0, 1, 0};
    spray.spread = 0.6f;
    spray.speed = 1.5f;
    auto& rain = o->addComponent<RainController>();
    rain.spitParticleSystem = &spray;
    auto& sound = o->addComponent<engine::AudioSource>();
    sound.clip = SoundData::current().run.rain;
    sound.loop = true;
    return o;
}

engine::Object* buildSnow(engine::World& world, engine::Object* parent) {
    engine::Object* o = world.createObject("Snow", parent, false);
    auto& flakes = particles(*o, 1.6f, 0.12f, {1.0f, 1.0f, 1.0f, 0.9f}, kSnowArea, {0, -4.2f, 0});
    flakes.spread = 0.08f;  // a little drift
    o->addComponent<SnowController>();
    return o;
}

engine::MeshShape& lensQuad(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
    engine::Object* o = parent.createChild(name);
    o->transform.localPosition = {at.x, at.y, kLensDistance};
    o->transform.localEulerAngles = {-90.0f, 0.0f, 0.0f};  // the quad's plane faces the camera
    auto& q = o->addComponent<engine::MeshShape>();
    q.kind = engine::ShapeKind::Quad;
    q.size = {size.x, 1.0f, size.y};
    q.color = colour;
    q.emissive = true;
    return q;
}

// Fixed spots across the lens, in the camera's units at the lens distance.
constexpr std::array<glm::vec3, 12> kDrops{{{-0.28f, 0.12f, 0.030f},
                                            {-0.17f, -0.08f, 0.018f},
                                            {-0.05f, 0.15f, 0.024f},
                                            {0.06f, -0.12f, 0.020f},
                                            {0.19f, 0.07f, 0.032f},
                                            {0.30f, -0.05f, 0.016f},
                                            {-0.33f, -0.15f, 0.022f},
                                            {0.25f, 0.16f, 0.019f},
                                            {-0.10f, 0.02f, 0.014f},
                                            {0.12f, 0.12f, 0.015f},
                                            {-0.22f, 0.18f, 0.017f},
                                            {0.34f, 0.10f, 0.026f}}};

// Water runs down the lens in thin trickles; snow sticks in small flakes.
engine::Object* lensGroup(engine::Object& camera, const char* name, glm::vec4 colour, glm::vec2 shape) {
    engine::Object* group = camera.createChild(name);
    for (const glm::vec3& d : kDrops) lensQuad(*group, "drop", {d.x, d.y}, shape * d.z, colour);
    group->setActive(false);
    return group;
}

// The camera's flash: the sky, the fog and the ambient light turn towards white while it is
// shown, so the whole view lights up for the price of no extra pixels.
class SkyFlash : public engine::Behaviour {
public:
    void onEnable() override {
        engine::RenderSettings& rs = engine::RenderSettings::current();
        cam_ = object().parent() ? object().parent()->getComponent<engine::Camera>() : nullptr;
        saved_ = {rs.fogColor, rs.ambientLight, cam_ ? glm::vec3(cam_->backgroundColor) : glm::vec3(0.0f)};
        rs.fogColor = glm::mix(saved_.fog, kFlash, kStrength);
        rs.ambientLight = glm::mix(saved_.ambient, kFlash, kStrength);
        if (cam_) cam_->backgroundColor = glm::vec4(glm::mix(saved_.sky, kFlash, kStrength), 1.0f);
    }
    void onDisable() override {
        engine::RenderSettings& rs = engine::RenderSettings::current();
        rs.fogColor = saved_.fog;
        rs.ambientLight = saved_.ambient;
        if (cam_) cam_->backgroundColor = glm::vec4(saved_.sky, 1.0f);
    }

private:
    static constexpr glm::vec3 kFlash{0.85f, 0.9f, 1.0f};
    static constexpr float kStrength = 0.6f;
    struct Saved {
        glm::vec3 fog, ambient, sky;
    } saved_{};
    engine::Camera* cam_ = nullptr;
};

}  // namespace

void registerWeatherEffects() {
    engine::Resources::add("Effects/Rain", buildRain);
    engine::Resources::add("Effects/Snow", buildSnow);
}

void addLensEffects(engine::Object& camera, CameraController& controller) {
    controller.waterDrops = lensGroup(camera, "WaterDrops", {0.75f, 0.82f, 0.95f, 0.3f}, {0.2f, 1.5f});
    controller.snowDrops = lensGroup(camera, "SnowDrops", {1.0f, 1.0f, 1.0f, 0.8f}, {0.3f, 0.3f});
    engine::Object* flash = camera.createChild("Lightning");
    flash->setActive(false);
    flash->addComponent<SkyFlash>();
    controller.lightning = flash;
}

void addLightning(engine::World& world) {
    engine::Object* o = world.createObject("Lightning", nullptr, false);
    auto& lightning = o->addComponent<LightningController>();
    // Flashes from a few directions of the sky, each lighting the whole road for a moment.
    constexpr std::array<glm::vec3, 3> kSkies{{{35.0f, -60.0f, 0}, {50.0f, 20.0f, 0}, {40.0f, 110.0f, 0}}};
    for (const glm::vec3& sky : kSkies) {
        engine::Object* f = o->createChild("flash");
        f->transform.localEulerAngles = sky;
        auto& light = f->addComponent<engine::Light>();
        light.type = engine::LightType::Directional;
        light.color = {0.8f, 0.85f, 1.0f};
        light.intensity = 1.6f;
        f->setActive(false);
        lightning.lightnings.push_back(f);
    }
    lightning.lightningSounds = SoundData::current().run.thunder;
    o->addComponent<engine::AudioSource>();
    o->setActive(true);
}
