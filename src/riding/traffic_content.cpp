/*
 * Turns the traffic data file into vehicles that can be spawned. load() reads and checks the JSON,
 * first the vehicle templates and then the spawn list that refers to them by name;
 * registerTraffic() puts one builder per template into engine::Resources, together with a builder
 * for the controller. When a vehicle's builder runs, buildVehicle() assembles the object from
 * boxes and hands its parts to the AIController on it. TrafficController looks the templates up
 * under the same Traffic/ path, so registration has to come before it creates its vehicles.
 */
#include "riding/traffic_content.h"

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"

namespace {

using engine::data::Record;

// The siren's two lamps take turns.
class SirenFlash : public engine::Behaviour {
public:
    // update() needs all four pointers, so buildVehicle sets them right after adding the
    // component.
    engine::Light* red = nullptr;
    engine::Light* blue = nullptr;
    engine::MeshShape* redLamp = nullptr;
    engine::MeshShape* blueLamp = nullptr;
    float period = 0.5f;
    void update() override {
        // With the period of 0.5, red is lit for the first 0.25 seconds and blue for the rest. The
        // phase comes from world time, so sirens with the same period flash in step.
        const bool first = std::fmod(static_cast<float>(world().time().time), period) < period / 2;
        red->enabled = redLamp->visible = first;
        blue->enabled = blueLamp->visible = !first;
    }
};

// Reads a required enum by its name. The parsed value must also be a declared one, and the final
// dereference relies on fail() not returning.
template <class E>
E readEnum(Record& r, std::string_view key) {
    const auto text = r.req<std::string>(key);
    const auto value = parseEnum<E>(text);
    if (!value || !isEnumValue<E>(static_cast<int>(*value))) r.fail(key, "unknown value '" + text + "'");
    return *value;
}

engine::MeshShape& box(engine::Object& parent, std::string name, glm::vec3 size, glm::vec3 at, glm::vec4 color,
                       bool emissive = false) {
    engine::Object* o = parent.createChild(std::move(name));
    o->transform.localPosition = at;
    auto& s = o->addComponent<engine::MeshShape>();
    s.size = size;
    s.color = color;
    s.emissive = emissive;
    return s;
}

engine::Light& light(engine::Object& o, glm::vec3 color, engine::LightType type, float range) {
    auto& l = o.addComponent<engine::Light>();
    l.color = color;
    l.type = type;
    l.range = range;
    return l;
}

VehicleTemplate readVehicle(Record& v) {
    VehicleTemplate t;
    t.name = v.req<std::string>("name");
    if (t.name.empty()) v.fail("name", "expected a name");
    t.type = readEnum<AIType>(v, "type");
    t.hornType = HornType{v.req<int>("horn", 0, 2)};
    t.level = v.req<int>("level", 1, 3);
    t.minSpeed = v.req<float>("minSpeed", 0.0f, 400.0f);
    // Its lower bound is the minSpeed just read, so the order of these two lines matters: a
    // minSpeed of 80 allows 80 to 400.
    t.maxSpeed = v.req<float>("maxSpeed", t.minSpeed, 400.0f);
    t.accelerationRate = v.opt<float>("accelerationRate", 0.5f, 0.01f, 10.0f);
    t.brakeRate = v.opt<float>("brakeRate", 1.0f, 0.01f, 10.0f);
    t.skidAngle = v.opt<float>("skidAngle", 5.0f, 0.0f, 45.0f);
    t.halfLength = v.req<float>("halfLength", 0.5f, 10.0f);
    // The upper limit equals road::laneHalfWidth, so a loaded vehicle is no wider than its lane.
    t.halfWidth = v.req<float>("halfWidth", 0.3f, 1.45f);
    t.height = v.req<float>("height", 0.5f, 5.0f);
    t.color = v.req<glm::vec4>("color");
    t.siren = v.opt<bool>("siren", false);
    if (t.siren && t.type != AIType::POLICE) v.fail("siren", "only police cars carry a siren");
    v.done();
    return t;
}

}  // namespace

TrafficContent TrafficContent::load(const std::string& file) {
    const nlohmann::json json = engine::data::loadJson(file);
    Record root(json, engine::data::displayName(file), "");
    TrafficContent content;
    std::set<std::string, std::less<>> names;
    const auto& vehicles = root.array("vehicles");
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        Record v = root.at("vehicles", i);
        VehicleTemplate t = readVehicle(v);
        // Names become resource paths in registerTraffic, where two equal ones would collide.
        if (!names.insert(t.name).second) v.fail("name", "'" + t.name + "' is listed twice");
        content.vehicles.push_back(std::move(t));
    }
    const auto& cars = root.array("trafficCars");
    for (std::size_t i = 0; i < cars.size(); ++i) {
        Record c = root.at("trafficCars", i);
        TrafficCar car;
        car.name = c.req<std::string>("name");
        if (!names.contains(car.name)) c.fail("name", "no vehicle '" + car.name + "'");
        car.count = c.req<int>("count", 0, 100);
        // This type may differ from the template's; TrafficController::setTraffics puts it over
        // the built vehicle's own.
        car.type = readEnum<AIType>(c, "type");
        c.done();
        content.trafficCars.push_back(std::move(car));
    }
    root.done();
    return content;
}

engine::Object* buildVehicle(engine::World& world, engine::Object* parent, const VehicleTemplate& t) {
    engine::Object* root = world.createObject(t.name, parent, false);
    auto& ai = root->addComponent<AIController>();
    ai.type = t.type;
    ai.hornType = t.hornType;
    ai.level = t.level;
    ai.minSpeed = t.minSpeed;
    ai.maxSpeed = t.maxSpeed;
    ai.accelerationRate = t.accelerationRate;
    ai.brakeRate = t.brakeRate;
    ai.skidAngle = t.skidAngle;
    ai.halfLength = t.halfLength;
    ai.halfWidth = t.halfWidth;
    auto& engineSound = root->addComponent<engine::AudioSource>();
    engineSound.clip = "engine_ai";
    engineSound.loop = true;

    const float w = 2 * t.halfWidth, l = 2 * t.halfLength, h = t.height;
    // Wheel diameter: a height of 1.4 gives 0.63, and the cap of 0.7 applies from a height of
    // about 1.56.
    const float wheel = std::min(0.7f, h * 0.45f);
    engine::Object* body = root->createChild("body");
    ai.bodyObjs.push_back(body);
    // The hull's base is at axle height and the cabin rests on its top. For height 1.4 the hull
    // runs from 0.315 to 1.085 and the cabin from there to 1.645.
    ai.renderers.push_back(&box(*body, "hull", {w, h * 0.55f, l}, {0, wheel * 0.5f + h * 0.275f, 0}, t.color));
    const bool long_ = t.type == AIType::LONG;
    const glm::vec3 cabin =
        long_ ? glm::vec3{w * 0.98f, h * 0.4f, l * 0.98f} : glm::vec3{w * 0.85f, h * 0.4f, l * 0.5f};
    const float cabinZ = long_ ? 0.0f : -l * 0.05f;
    // The colour is darkened to 0.8, and the added 0.2 brings an opaque alpha back to 1.
    ai.renderers.push_back(
        &box(*body, "cabin", cabin, {0, wheel * 0.5f + h * 0.75f, cabinZ}, t.color * 0.8f + glm::vec4(0, 0, 0, 0.2f)));
    // One percent wider and longer than the cabin, so the glass shows outside the cabin's sides
    // instead of sharing their planes.
    ai.renderers.push_back(&box(*body, "glass", {cabin.x * 1.01f, cabin.y * 0.6f, cabin.z * 1.01f},
                                {0, wheel * 0.5f + h * 0.78f, cabinZ}, {0.15f, 0.2f, 0.25f, 1}));

    for (int i = 0; i < 4; ++i) {
        // Even numbers are on the left, odd ones on the right, and the first two are in front. The
        // inset of 0.15 is half a tyre's width, so the outer face is flush with the hull's side.
        const float x = (i % 2 ? 1.0f : -1.0f) * (t.halfWidth - 0.15f);
        const float z = (i < 2 ? 1.0f : -1.0f) * (t.halfLength - wheel * 0.8f);
        // The tyres hang from the root, not the body, so moving or tilting the body leaves them on
        // the road.
        engine::MeshShape& tyre =
            box(*root, "tire" + std::to_string(i), {0.3f, wheel, wheel}, {x, wheel / 2, z}, {0.08f, 0.08f, 0.08f, 1});
        ai.tireTransforms.push_back(&tyre.object());
        ai.renderers.push_back(&tyre);
    }

    engine::Object* shadow = root->createChild("shadow");
    auto& shade = shadow->addComponent<engine::MeshShape>();
    shade.kind = engine::ShapeKind::Quad;
    shade.size = {w * 1.1f, 1, l * 1.05f};
    shade.offset = {0, 0.01f, 0};
    shade.color = {0, 0, 0, 0.45f};
    ai.shadowTransform = shadow;

    const float lampY = wheel * 0.5f + h * 0.35f;
    const glm::vec4 amber{1.0f, 0.6f, 0.05f, 1};
    // The lamps are kept in their own fields, not in renderers, so TrafficController::resetAI,
    // which makes the renderers visible, does not turn them on.
    ai.blinkerLeft =
        &box(*body, "blinkerLeft", {0.2f, 0.12f, 0.1f}, {-t.halfWidth + 0.1f, lampY, -t.halfLength}, amber, true);
    ai.blinkerRight =
        &box(*body, "blinkerRight", {0.2f, 0.12f, 0.1f}, {t.halfWidth - 0.1f, lampY, -t.halfLength}, amber, true);

    // The rear lamps (lit at dusk and night, brighter when braking) and the brake light.
    engine::MeshShape& rear = box(*body, "rearLamps", {w * 0.9f, 0.15f, 0.05f}, {0, lampY, -t.halfLength - 0.02f},
                                  {0.8f, 0.05f, 0.05f, 1}, true);
    rear.material = "_StopLight";
    ai.stopLights.push_back(&rear.object());
    engine::MeshShape& brake = box(*body, "brakeLight", {w * 0.3f, 0.08f, 0.05f}, {0, h * 0.9f, -t.halfLength * 0.6f},
                                   {1, 0.1f, 0.1f, 1}, true);
    light(brake.object(), {1, 0.1f, 0.1f}, engine::LightType::Point, 3).intensity = 0.6f;
    ai.stopLights.push_back(&brake.object());

    engine::Object* headlights = body->createChild("headlights");
    headlights->transform.localPosition = {0, lampY, t.halfLength};
    light(*headlights, {1, 0.95f, 0.85f}, engine::LightType::Spot, 30).spotAngle = 40;
    ai.farLights.push_back(headlights);
    engine::MeshShape& flare =
        box(*body, "flare", {w * 0.9f, 0.2f, 0.02f}, {0, lampY, t.halfLength + 0.05f}, {1, 1, 0.9f, 0.8f}, true);
    ai.farFlares.push_back(&flare.object());

    if (t.siren) {
        engine::Object* siren = body->createChild("siren");
        siren->transform.localPosition = {0, wheel * 0.5f + h + 0.05f, cabinZ};
        auto& flash = siren->addComponent<SirenFlash>();
        flash.redLamp = &box(*siren, "red", {w * 0.35f, 0.12f, 0.25f}, {-w * 0.2f, 0, 0}, {1, 0.05f, 0.05f, 1}, true);
        flash.blueLamp = &box(*siren, "blue", {w * 0.35f, 0.12f, 0.25f}, {w * 0.2f, 0, 0}, {0.1f, 0.2f, 1, 1}, true);
        flash.red = &light(flash.redLamp->object(), {1, 0.05f, 0.05f}, engine::LightType::Point, 12);
        flash.blue = &light(flash.blueLamp->object(), {0.1f, 0.2f, 1}, engine::LightType::Point, 12);
        auto& sound = siren->addComponent<engine::AudioSource>();
        sound.clip = "siren";
        sound.loop = true;
        sound.playOnAwake = true;
        // muteSiren looks for the AudioSource on this very object, so the sound has to sit here
        // beside the flasher.
        ai.sirenLights = siren;
    }
    return root;
}

void registerTraffic(const TrafficContent& content) {
    // The copy makes the builders independent of the caller's content, which in loadTrafficContent
    // is a temporary. It is const, so the references into its vector stay valid.
    auto shared = std::make_shared<const TrafficContent>(content);
    // Each builder holds the shared content, which keeps its vehicle alive.
    for (const VehicleTemplate& vehicle : shared->vehicles)
        engine::Resources::add("Traffic/" + vehicle.name,
                               [shared, &vehicle](engine::World& world, engine::Object* parent) {
                                   return buildVehicle(world, parent, vehicle);
                               });
    engine::Resources::add("General/TrafficController", [shared](engine::World& world, engine::Object* parent) {
        engine::Object* o = world.createObject("TrafficController", parent, false);
        // start() builds the pools from trafficCars, so the list is filled before the object is
        // handed back.
        o->addComponent<TrafficController>().trafficCars = shared->trafficCars;
        return o;
    });
}

void loadTrafficContent() { registerTraffic(TrafficContent::load()); }
