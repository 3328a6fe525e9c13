/*
 * Builds a level's props out of coloured boxes, with addProps choosing the builder by PropKind.
 * Each builder hangs its objects under the level and adds the component that gives the prop its
 * behaviour. registerPropTemplates has to run before a Flares prop is added, because its
 * billboards are instantiated from that template. Trains and spinners finish with bake, which sees
 * just the boxes that exist by then.
 */
#include "runs/props/level_props.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/particle_sorting_layer.h"
#include "core/prefab_lightmap_data.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "runs/props/base_trigger.h"
#include "runs/props/game_flare_controller.h"
#include "runs/props/locomotive_controller.h"
#include "runs/props/prop_record.h"
#include "runs/props/rotate_z.h"

namespace {

constexpr const char* kFlareTemplate = "Props/flare";
constexpr int kSmokeQueue = 3100;  // over the sky and the fog, under the weather
constexpr glm::vec4 kRailColor{0.35f, 0.33f, 0.3f, 1};
constexpr glm::vec4 kBedColor{0.3f, 0.26f, 0.22f, 1};
constexpr glm::vec4 kDarkColor{0.12f, 0.12f, 0.13f, 1};
constexpr glm::vec4 kLampColor{1.0f, 0.9f, 0.6f, 1};

// `at` is the centre of the box in the parent's space, so a box standing on the ground needs half
// its height as y. The returned shape lets the caller go on adjusting it.
engine::MeshShape& box(engine::Object& parent, std::string name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
    engine::Object* o = parent.createChild(std::move(name));
    o->transform.localPosition = at;
    auto& s = o->addComponent<engine::MeshShape>();
    s.size = size;
    s.color = color;
    return s;
}

engine::Object* place(engine::Object& parent, std::string name, glm::vec3 at) {
    engine::Object* o = parent.createChild(std::move(name));
    o->transform.localPosition = at;
    return o;
}

// The heading (degrees about y) of a line from `from` to `to`.
float headingOf(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

void bake(engine::Object& prop, int lightmapIndex) {
    // A negative index means the prop has no lightmap, and no component is added.
    if (lightmapIndex < 0) return;
    std::vector<engine::MeshShape*> shapes;
    prop.getComponentsInChildren(shapes, true);
    auto& baked = prop.addComponent<PrefabLightmapData>();
    for (engine::MeshShape* s : shapes) baked.m_RendererInfo.push_back({s, lightmapIndex, {1, 1, 0, 0}});
    baked.RefreshLightmap();
}

void addSmoke(engine::Object& chimney, const std::shared_ptr<engine::Material>& smoke) {
    // The chimney box is 1.2 high and centred on its object, so 0.6 puts the smoke at its top.
    engine::Object* puff = place(chimney, "smoke", {0, 0.6f, 0});
    auto& p = puff->addComponent<engine::ParticleSystem>();
    p.emissionRate = 14;
    p.lifetime = 2.5f;
    p.speed = 1.6f;
    p.size = 0.9f;
    p.spread = 0.25f;
    p.color = {0.75f, 0.75f, 0.78f, 0.5f};
    p.material = smoke;
    p.play();
    puff->addComponent<ParticleSortingLayer>().renderQueue = kSmokeQueue;
}

void addTrain(engine::Object& level, const PropRecord& p, const std::shared_ptr<engine::Material>& smoke) {
    const float length = glm::distance(p.at, p.end);
    // 0 degrees looks along +z and 90 along +x, which suits the track and train, both built
    // lengthwise on z.
    const float heading = headingOf(p.at, p.end);

    engine::Object* track = place(level, p.name + "_track", (p.at + p.end) * 0.5f);
    track->transform.localEulerAngles = {0, heading, 0};
    // Centred between the two ends and 20 longer than the run, so it sticks out by 10 at each end:
    // a run from z 0 to z 100 gets a bed from -10 to 110.
    box(*track, "bed", {0, 0.05f, 0}, {3.2f, 0.1f, length + 20}, kBedColor);
    // The rails' undersides are at 0.16 - 0.06 = 0.10, exactly the top of the bed.
    for (float side : {-0.72f, 0.72f}) box(*track, "rail", {side, 0.16f, 0}, {0.1f, 0.12f, length + 20}, kRailColor);

    // The two end markers are children of the level, not of the train, so they do not travel with
    // it. The locomotive keeps pointers to them, so they must live as long as it does.
    engine::Transform& start = place(level, p.name + "_start", p.at)->transform;
    engine::Transform& end = place(level, p.name + "_end", p.end)->transform;

    engine::Object* train = place(level, p.name, p.at);
    train->transform.localEulerAngles = {0, heading, 0};
    auto& loco = train->addComponent<LocomotiveController>();
    loco.startPos = &start;
    loco.endPos = &end;
    loco.speed = p.speed;
    loco.startDelay = p.startDelay;
    box(*train, "boiler", {0, 1.6f, 1.0f}, {2.0f, 2.0f, 6.0f}, p.color);
    box(*train, "cab", {0, 2.1f, -2.6f}, {2.6f, 3.0f, 2.4f}, p.color);
    box(*train, "roof", {0, 3.7f, -2.6f}, {2.9f, 0.2f, 2.8f}, kDarkColor);
    engine::MeshShape& chimney = box(*train, "chimney", {0, 3.1f, 3.0f}, {0.6f, 1.2f, 0.6f}, kDarkColor);
    addSmoke(chimney.object(), smoke);
    // Lit only after dark, like every other "glow" of the level.
    engine::MeshShape& lamp = box(*train, "head_glow", {0, 2.0f, 4.05f}, {0.6f, 0.6f, 0.1f}, kLampColor);
    // switchHalos goes by the object's name, so a name without "glow" or "halo" would drop the
    // lamp from the switching by time of day. The light sits on the same object to be switched
    // along with it.
    lamp.emissive = true;
    auto& light = lamp.object().addComponent<engine::Light>();
    light.color = glm::vec3(kLampColor);
    light.range = 12;
    light.intensity = 1.2f;
    // Wagons are 5.8 long and set 6.4 apart, at z -6.8, -13.2 and -19.6, which leaves gaps of 0.6.
    // Each is darker than the one before: 0.8, 0.7, then 0.6 of the train's colour.
    for (int i = 0; i < 3; ++i)
        box(*train, "wagon", {0, 1.5f, -6.8f - 6.4f * static_cast<float>(i)}, {2.6f, 2.4f, 5.8f},
            glm::vec4(glm::vec3(p.color) * (0.8f - 0.1f * static_cast<float>(i)), 1));
    // Comes last so that the wagons are included.
    bake(*train, p.lightmapIndex);
}

void addSpinner(engine::Object& level, const PropRecord& p) {
    engine::Object* mill = place(level, p.name, p.at);
    // The tower is 1.8 times as tall as a blade is long: size 5 gives a tower of 9, and the blade
    // tips pass 4 above its foot.
    const float height = p.size * 1.8f;
    box(*mill, "tower", {0, height * 0.5f, 0}, {1.6f, height, 1.6f}, p.color);
    // The tower's face is at z -0.8; at -1.0 the thin blades turn clear of it.
    engine::Object* sails = place(*mill, "sails", {0, height, -1.0f});
    sails->addComponent<RotateZ>().speed = p.speed;
    box(*sails, "hub", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, kDarkColor);
    for (int i = 0; i < 4; ++i) {
        engine::Object* arm = place(*sails, "sail", {0, 0, 0});
        // The arm is turned and the blade is then shifted half its length along it, so all four
        // blades start at the hub, a quarter turn apart.
        arm->transform.localEulerAngles = {0, 0, 90.0f * static_cast<float>(i)};
        box(*arm, "blade", {0, p.size * 0.5f, 0}, {0.7f, p.size, 0.08f}, glm::vec4(0.9f, 0.88f, 0.82f, 1));
    }
    bake(*mill, p.lightmapIndex);
}

void addFlares(engine::Object& level, const PropRecord& p, WeatherType weather) {
    engine::Object* group = place(level, p.name, {0, 0, 0});
    auto& flares = group->addComponent<GameFlareController>();
    flares.flarePrefab = kFlareTemplate;
    for (const glm::vec3& at : p.points) {
        // The point's height goes into the pole and not the post: (3, 6, 40) puts the post at (3,
        // 0, 40), the pole's centre at 3 and the flare at 6. The group stays at the origin so that
        // points are in the level's space.
        engine::Object* post = place(*group, "flare_post", {at.x, 0, at.z});
        box(*post, "pole", {0, at.y * 0.5f, 0}, {0.12f, at.y, 0.12f}, kDarkColor);
        engine::Object* container = place(*post, "container", {0, at.y, 0});
        flares.flares.push_back({&container->transform, nullptr, nullptr});
    }
    // What the scene binds: the billboards made at once, lit at the times of day listed.
    flares.prepare();
    // Must follow prepare, which fills in the renderers; the prop's colour and size replace the
    // template's.
    for (const GameStopFlare& f : flares.flares)
        if (f.renderer) {
            f.renderer->color = p.color;
            f.renderer->size = {p.size, p.size, 0.05f};
        }
    // Decided once from the weather given at creation; an empty shownAt leaves the flares off.
    flares.toggle(std::ranges::find(p.shownAt, weather) != p.shownAt.end());
}

}  // namespace

void registerPropTemplates() {
    engine::Resources::add(kFlareTemplate, [](engine::World& world, engine::Object* parent) {
        engine::Object* flare = world.createObject("flare", parent, false);
        // The shape must be on the flare object itself, where prepare looks for it.
        auto& s = flare->addComponent<engine::MeshShape>();
        s.size = {0.6f, 0.6f, 0.05f};
        s.color = {1.0f, 0.2f, 0.1f, 1};
        s.emissive = true;
        return flare;
    });
}

void addProps(engine::Object& level, const std::vector<PropRecord>& props, WeatherType weather) {
    // One smoke look for every chimney of the scene.
    auto smoke = std::make_shared<engine::Material>();
    // All trains share this one material, so a change to it shows in every smoke plume.
    smoke->name = "smoke (Instance)";
    smoke->shader = "Particles/Smoke";
    for (const PropRecord& p : props) {
        switch (p.kind) {
            case PropKind::Train: addTrain(level, p, smoke); break;
            case PropKind::Spinner: addSpinner(level, p); break;
            case PropKind::Flares: addFlares(level, p, weather); break;
            case PropKind::Trigger:
                // A trigger is a bare object with its type and has no boxes, so nothing of it is
                // seen.
                place(level, p.name, p.at)->addComponent<BaseTrigger>().triggerType = p.triggerType;
                break;
        }
    }
}
