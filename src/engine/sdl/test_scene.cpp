/*
 * Fills a world with a fixed road scene: flat quads for ground and markings, a bike and cars put
 * together from boxes, a sun, a camera and an interface layout. The road runs along z with y up
 * and x = 0 on its centre line. The global render settings are replaced first, and the layout is
 * loaded last, when the objects of the scene already exist.
 */
#include "engine/sdl/test_scene.h"

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_settings.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {
constexpr float kLaneWidth = 3.5f;
constexpr int kLanes = 4;
constexpr float kRoadLength = 400.0f;

// Makes a level rectangle as an object of its own; size.y is its length along z, not a height.
MeshShape& flat(World& w, const std::string& name, glm::vec3 centre, glm::vec2 size, glm::vec4 color) {
    Object* o = w.createObject(name);
    o->transform.localPosition = centre;
    auto& s = o->addComponent<MeshShape>();
    s.kind = ShapeKind::Quad;
    // The quad has no thickness, but its scale matrix is inverted to find the normal, so y must
    // not be 0.
    s.size = {size.x, 1.0f, size.y};
    s.color = color;
    return s;
}

// Adds a box as a child of parent, so centre is relative to the parent and the part moves with it.
MeshShape& box(Object* parent, const std::string& name, glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
    Object* o = parent->createChild(name);
    o->transform.localPosition = centre;
    auto& s = o->addComponent<MeshShape>();
    s.size = size;
    s.color = color;
    return s;
}

// The car's origin lies on the ground under its middle, so at.y is the road height. The body spans
// 0.2 to 0.9 above it.
Object* car(World& w, const std::string& name, glm::vec3 at, glm::vec4 paint) {
    Object* c = w.createObject(name);
    c->transform.localPosition = at;
    box(c, "body", {0, 0.55f, 0}, {1.8f, 0.7f, 4.2f}, paint);
    box(c, "cabin", {0, 1.15f, -0.3f}, {1.6f, 0.55f, 2.2f}, {0.15f, 0.18f, 0.22f, 1});
    // The body ends at z = -2.1 and the lamps reach to -2.135, so they stand out of the back
    // instead of lying inside it.
    for (float x : {-0.6f, 0.6f})
        box(c, "tail", {x, 0.6f, -2.11f}, {0.3f, 0.15f, 0.05f}, {1, 0.1f, 0.1f, 1}).emissive = true;
    return c;
}
}  // namespace

void buildTestScene(World& w) {
    RenderSettings& rs = RenderSettings::current();
    // Starts from the defaults so that nothing set by an earlier scene carries over; the values
    // below must follow it.
    rs = RenderSettings{};
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogColor = {0.72f, 0.78f, 0.86f};
    rs.fogStartDistance = 30.0f;
    rs.fogEndDistance = 260.0f;
    rs.ambientLight = {0.45f, 0.47f, 0.52f};

    const float roadWidth = kLaneWidth * kLanes;
    // Puts the road from z = -20 to 380, so it also continues behind the bike at z = 0.
    const float mid = kRoadLength * 0.5f - 20.0f;
    // Verges beside the road rather than under it: nothing is drawn twice.
    for (float side : {-1.0f, 1.0f})
        flat(w, "grass", {side * (roadWidth * 0.5f + 100.0f), -0.02f, mid}, {200.0f, kRoadLength},
             {0.28f, 0.5f, 0.22f, 1});
    // The heights keep the layers apart: grass at -0.02, road at 0, paint at 0.01. Ground faces
    // sort by height, so equal heights would leave their order open.
    flat(w, "road", {0, 0, mid}, {roadWidth, kRoadLength}, {0.22f, 0.22f, 0.24f, 1});
    for (float side : {-1.0f, 1.0f})
        flat(w, "edge line", {side * (roadWidth * 0.5f - 0.25f), 0.01f, mid}, {0.15f, kRoadLength},
             {0.95f, 0.95f, 0.9f, 1});
    for (int lane = 1; lane < kLanes; ++lane) {
        // Gives the lines between lanes, x = -3.5, 0 and 3.5; the middle one, lane 2, is yellow.
        const float x = -roadWidth * 0.5f + kLaneWidth * static_cast<float>(lane);
        const glm::vec4 paint = lane == kLanes / 2 ? glm::vec4(0.95f, 0.8f, 0.2f, 1) : glm::vec4(0.95f, 0.95f, 0.9f, 1);
        // Dashes 3 long every 9 leave gaps of 6. The last one lies at z = 378 and ends at 379.5,
        // still on the road.
        for (float z = -18.0f; z < kRoadLength - 20.0f; z += 9.0f)
            flat(w, "lane mark", {x, 0.01f, z}, {0.15f, 3.0f}, paint);
    }

    Object* bike = w.createObject("bike");
    bike->transform.localPosition = {kLaneWidth * 0.5f, 0, 0};
    box(bike, "frame", {0, 0.65f, 0}, {0.45f, 0.6f, 1.9f}, {0.85f, 0.12f, 0.1f, 1});
    // A wheel's centre is at half its height, 0.33 of 0.66, so it just touches the road.
    box(bike, "front wheel", {0, 0.33f, 0.75f}, {0.15f, 0.66f, 0.66f}, {0.08f, 0.08f, 0.08f, 1});
    box(bike, "rear wheel", {0, 0.33f, -0.75f}, {0.18f, 0.66f, 0.66f}, {0.08f, 0.08f, 0.08f, 1});
    box(bike, "rider", {0, 1.2f, -0.2f}, {0.5f, 0.8f, 0.5f}, {0.15f, 0.2f, 0.45f, 1});
    box(bike, "helmet", {0, 1.75f, 0}, {0.32f, 0.32f, 0.36f}, {0.95f, 0.95f, 0.95f, 1});
    box(bike, "tail light", {0, 0.8f, -0.96f}, {0.2f, 0.08f, 0.03f}, {1, 0.15f, 0.1f, 1}).emissive = true;
    Object* exhaust = bike->createChild("exhaust");
    exhaust->transform.localPosition = {0.2f, 0.35f, -1.0f};
    auto& smoke = exhaust->addComponent<ParticleSystem>();
    smoke.direction = {0, 0.4f, -1};
    smoke.speed = 1.5f;
    smoke.size = 0.12f;
    smoke.lifetime = 0.8f;
    smoke.color = {0.8f, 0.8f, 0.8f, 0.5f};
    smoke.play();
    auto& engineSound = bike->addComponent<AudioSource>();
    // The name of one of the synthesised clips, made as a seamless loop.
    engineSound.clip = "engine";
    engineSound.loop = true;
    engineSound.volume = 0.25f;
    engineSound.play();

    const std::array<glm::vec4, 4> paints{
        {{0.2f, 0.35f, 0.8f, 1}, {0.9f, 0.9f, 0.92f, 1}, {0.95f, 0.7f, 0.1f, 1}, {0.1f, 0.5f, 0.3f, 1}}};
    // The x values are lane centres written out by hand, so they must change along with kLaneWidth
    // or kLanes. The second car is in the bike's lane, 34 ahead.
    const std::array<glm::vec3, 6> traffic{
        {{-1.75f, 0, 16}, {1.75f, 0, 34}, {-5.25f, 0, 52}, {5.25f, 0, 24}, {-1.75f, 0, 80}, {5.25f, 0, 120}}};
    // Six cars share four paints, so cars 4 and 5 repeat the first two.
    for (std::size_t i = 0; i < traffic.size(); ++i)
        car(w, "car " + std::to_string(i), traffic[i], paints[i % paints.size()]);

    Object* sun = w.createObject("sun");
    sun->transform.localEulerAngles = {50.0f, -30.0f, 0.0f};
    auto& light = sun->addComponent<Light>();
    light.type = LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f};
    light.intensity = 0.75f;

    Object* cam = w.createObject("camera");
    // In line with the bike, 6.5 behind it and 3.2 up.
    cam->transform.localPosition = {kLaneWidth * 0.5f, 3.2f, -6.5f};
    cam->transform.localEulerAngles = {12.0f, 0.0f, 0.0f};
    auto& camera = cam->addComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.backgroundColor = {0.55f, 0.7f, 0.9f, 1};

    ui::loadLayout(w, "ui/test_scene.json");
}

}  // namespace engine
