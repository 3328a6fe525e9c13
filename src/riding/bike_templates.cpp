/*
 * Turns the content file of bikes, riders, suits and effects into factories that build their
 * object trees on request. One pass at start-up reads and validates the file, compares it with the
 * bike catalogue and the rider names, and only then registers shaders, textures and factories. The
 * factories share one constant copy of the data, so they don't depend on the object that
 * registered them. When one runs, it first makes the tree of nodes and then wires the controllers
 * to those nodes by name, so the node names in the content file and the names looked up here must
 * agree.
 */
#include "riding/bike_templates.h"

#include <algorithm>
#include <memory>

#include "core/bike_catalogue.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/ik/biped_ik.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/text_mesh.h"
#include "riding/car_controller.h"
#include "riding/dashboard.h"
#include "riding/exhaust_controller.h"
#include "riding/mirror_view.h"
#include "riding/rider_controller.h"

namespace {

constexpr std::string_view kFile = "bike_models.json";

using engine::data::Record;

// A missing key gives the fallback, but a key that is present must hold exactly three numbers. The
// value is taken from the raw JSON, so the key is passed to skip by hand, and the indexing at the
// end relies on fail not returning.
glm::vec3 readVec3(Record& r, std::string_view key, glm::vec3 fallback) {
    if (!r.has(key)) return fallback;
    r.skip(key);
    const auto& v = r.json().at(key);
    if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); }))
        r.fail(key, "expected three numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Keeps the order of the file, which matters: a parent has to stand before its children, because
// buildNodes makes the objects in one forward pass and looks each parent up among those already
// made.
std::vector<TemplateNode> readNodes(Record& owner, std::string_view key) {
    std::vector<TemplateNode> nodes;
    const auto& list = owner.array(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Record r = owner.at(key, i);
        TemplateNode n;
        n.name = r.req<std::string>("name");
        n.parent = r.opt<std::string>("parent", "");
        n.at = readVec3(r, "at", glm::vec3(0.0f));
        n.turn = readVec3(r, "turn", glm::vec3(0.0f));
        // A size left at zero marks a bare pivot: buildNodes gives it an object but no box and no
        // material.
        n.size = readVec3(r, "size", glm::vec3(0.0f));
        n.material = r.opt<std::string>("material", "");
        // The colour stays unset when the key is absent, and buildNodes depends on the difference:
        // a node with its own colour gets its own material instead of the shared one.
        if (r.has("colour")) n.colour = r.req<glm::vec4>("colour");
        // Only the nodes read so far are searched, and this one is not yet among them, so a node
        // can name neither itself nor a later node. That also rules out cycles.
        if (!n.parent.empty() &&
            std::none_of(nodes.begin(), nodes.end(), [&](const TemplateNode& p) { return p.name == n.parent; }))
            r.fail("parent", "names no earlier node");
        r.done();
        nodes.push_back(std::move(n));
    }
    return nodes;
}

ParticleTemplate readParticles(Record r) {
    ParticleTemplate p;
    p.emissionRate = r.req<float>("emissionRate", 0.0f, 1000.0f);
    // The lower bound keeps the lifetime above zero, while the rate, speed, size and spread may
    // all be zero.
    p.lifetime = r.req<float>("lifetime", 0.01f, 10.0f);
    p.speed = r.req<float>("speed", 0.0f, 100.0f);
    p.size = r.req<float>("size", 0.0f, 5.0f);
    p.spread = r.req<float>("spread", 0.0f, 1.0f);
    p.color = r.req<glm::vec4>("colour");
    // Without a direction in the file, the default of ParticleTemplate stays in place.
    p.direction = readVec3(r, "direction", p.direction);
    p.loop = r.opt<bool>("loop", true);
    r.done();
    return p;
}

// Material kinds of the templates: the material's name (what the opponent's look
// recognises), its shader and its colour before any paint.
struct MaterialKind {
    std::string_view kind, name, shader;
    glm::vec4 colour;
    bool emissive;
};
constexpr MaterialKind kMaterials[] = {
    {"color", "color (Instance)", "Car/Body", {0.8f, 0.1f, 0.1f, 1}, false},
    {"tire", "tire (Instance)", "Car/Tire", {0.08f, 0.08f, 0.08f, 1}, false},
    {"chrome", "chrome (Instance)", "Car/Chrome", {0.72f, 0.74f, 0.78f, 1}, false},
    {"frame", "frame (Instance)", "Car/Frame", {0.15f, 0.15f, 0.17f, 1}, false},
    {"seat", "seat (Instance)", "Car/Frame", {0.1f, 0.08f, 0.07f, 1}, false},
    {"light", "light (Instance)", "Car/Light", {1.0f, 0.95f, 0.75f, 1}, true},
    {"stop", "stop (Instance)", "Car/Light", {0.9f, 0.05f, 0.05f, 1}, true},
    {"decal", "decal (Instance)", "Car/Decal", {1, 1, 1, 1}, false},
    {"suit", "suit (Instance)", "Car/Rider", {0.2f, 0.2f, 0.2f, 1}, false},
    {"helmet", "helmet (Instance)", "Car/Rider", {0.1f, 0.1f, 0.1f, 1}, false},
    {"visor", "visor (Instance)", "Car/Rider", {0.05f, 0.05f, 0.08f, 1}, false},
    {"skin", "skin (Instance)", "Car/Rider", {0.85f, 0.65f, 0.5f, 1}, false},
};

// Returns null for a material that is not in the table. buildNodes accepts that and falls back to
// the frame shader, the material's own name and, if no other colour applies, white.
const MaterialKind* kindOf(std::string_view kind) {
    for (const MaterialKind& k : kMaterials)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Builds the nodes under `root`; shared materials per kind, so one paint reaches every box of it.
std::map<std::string, engine::Object*, std::less<>> buildNodes(
    engine::Object& root, const std::vector<TemplateNode>& nodes, glm::vec3 scale,
    const std::map<std::string, glm::vec4, std::less<>>& colours) {
    std::map<std::string, engine::Object*, std::less<>> made;
    // Lives for one build only, so boxes share materials within one bike or rider and painting one
    // instance leaves the others alone.
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> shared;
    for (const TemplateNode& n : nodes) {
        // at would throw for an unknown parent; the check in readNodes ensures that the parent has
        // been made by now.
        engine::Object* parent = n.parent.empty() ? &root : made.at(n.parent);
        engine::Object* o = parent->createChild(n.name);
        // The scale is multiplied into each position and box size, and localScale is left alone.
        // With a scale of 2, a node at 0.5 lands 1.0 from its parent, and a child of it at 0.5
        // lands another 1.0 further on, so scale doesn't build up down the tree.
        o->transform.localPosition = n.at * scale;
        o->transform.localEulerAngles = n.turn;
        made[n.name] = o;
        // The pivot is already in the map at this point, so later nodes can still hang from it and
        // the controllers can still find it.
        if (n.size == glm::vec3(0.0f)) continue;
        const MaterialKind* kind = kindOf(n.material);
        auto& shape = o->addComponent<engine::MeshShape>();
        shape.size = n.size * scale;
        shape.emissive = kind && kind->emissive;
        auto& mats = o->addComponent<engine::MeshMaterials>();
        // The key is the material alone, or the material joined with the node's name if the node
        // has its own colour. Two plain "color" boxes share one entry, while a node "tank" with a
        // colour gets "colortank". A new key starts as a null pointer, which the next step fills
        // in.
        auto& mat = shared[n.material + (n.colour ? n.name : "")];
        if (!mat) {
            mat = std::make_shared<engine::Material>();
            mat->name = kind ? std::string(kind->name) : n.material;
            mat->shader = kind ? std::string(kind->shader) : "Car/Frame";
            const auto c = colours.find(n.material);
            // The first colour found wins: the node's own, then the caller's for this material,
            // then the table's, then white.
            mat->color = n.colour ? *n.colour : c != colours.end() ? c->second : kind ? kind->colour : glm::vec4(1);
        }
        // The material has to be in the list before apply is called.
        mats.materials.push_back(mat);
        mats.apply();
        // Decal boxes are built like the others but start hidden.
        if (n.material == "decal") shape.visible = false;
    }
    return made;
}

// An unknown name gives null rather than an error, so optional parts such as mirrors can be left
// out of a frame.
engine::Object* node(const std::map<std::string, engine::Object*, std::less<>>& made, std::string_view name) {
    const auto it = made.find(name);
    return it == made.end() ? nullptr : it->second;
}
// The pointer leads into the object itself and is valid only as long as that object lives.
engine::Transform* at(const std::map<std::string, engine::Object*, std::less<>>& made, std::string_view name) {
    engine::Object* o = node(made, name);
    return o ? &o->transform : nullptr;
}

engine::MeshShape& gaugeBox(engine::Object& parent, const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour,
                            bool lit = false, glm::vec3 offset = glm::vec3(0.0f)) {
    engine::Object* o = parent.createChild(name);
    o->transform.localPosition = at;
    auto& box = o->addComponent<engine::MeshShape>();
    box.size = size;
    box.offset = offset;
    box.color = colour;
    box.emissive = lit;
    return box;
}

// Leaves the scale limits as Dashboard sets them; the needle and the bar change theirs afterwards,
// the number displays don't.
Dashboard& gauge(engine::Object& o, DashboardType type, IndicatorType indicator, engine::Object* shows) {
    auto& g = o.addComponent<Dashboard>();
    g.dashboardType = type;
    g.indicatorType = indicator;
    g.indicatorObj = shows;
    return g;
}

engine::Object& digits(engine::Object& parent, const char* name, glm::vec3 at, glm::vec4 colour) {
    engine::Object* o = parent.createChild(name);
    o->transform.localPosition = at;
    auto& t = o->addComponent<engine::TextMesh>();
    t.characterSize = 0.035f;
    t.color = colour;
    return *o;
}

// The cockpit's instruments on the dashboard: a speed needle, the revolutions as a bar and
// speed and gear as numbers, low in the first-person views just beyond the bars and above the headlight.
// The instruments stand well in front of the panel: faces are drawn far to near by their centres.
void addGauges(engine::Object& dashboard, const engine::Transform& camPivot, float maxRPM) {
    engine::Object* cluster = dashboard.createChild("gauges");
    // Placed from the camera pivot's position, not the dashboard's, so the instruments sit the
    // same way before the rider's eyes on each frame shape. The pivot must already be in its place
    // in the tree when this runs.
    cluster->transform.setPosition(camPivot.position() + glm::vec3(0.0f, -0.14f, 0.4f));
    cluster->transform.localScale = glm::vec3(0.75f);
    cluster->transform.localEulerAngles = {-20.0f, 0.0f, 0.0f};  // tilted up towards the rider
    gaugeBox(*cluster, "panel", {0, 0, 0}, {0.27f, 0.1f, 0.01f}, {0.04f, 0.04f, 0.05f, 1});
    gaugeBox(*cluster, "dial", {-0.08f, 0, -0.02f}, {0.09f, 0.09f, 0.002f}, {0.13f, 0.13f, 0.15f, 1});
    engine::Object* needle = cluster->createChild("speed_needle");
    // At -0.03 the needle's centre is nearer to the rider than the dial at -0.02 and the panel at
    // 0, so it is drawn over both.
    needle->transform.localPosition = {-0.08f, 0, -0.03f};
    gaugeBox(*needle, "needle", {0, 0, 0}, {0.005f, 0.04f, 0.002f}, {1.0f, 0.25f, 0.1f, 1}, true, {0, 0.02f, 0});
    Dashboard& speedo = gauge(*needle, DashboardType::Speed, IndicatorType::Analog, needle);
    speedo.minAngle = 120;  // lower left at 0, lower right at the top of the scale
    speedo.maxAngle = -120;
    speedo.maxValue = 300;
    engine::Object* rpm = cluster->createChild("rpm_bar");
    rpm->transform.localPosition = {-0.02f, -0.037f, -0.03f};
    gaugeBox(*rpm, "fill", {0, 0, 0}, {0.14f, 0.012f, 0.002f}, {1.0f, 0.6f, 0.1f, 1}, true, {0.07f, 0, 0});
    Dashboard& tacho = gauge(*rpm, DashboardType::Rpm, IndicatorType::Bar, rpm);
    // For the bar these limits are 0 and 1, a share of its length instead of degrees.
    tacho.minAngle = 0;
    tacho.maxAngle = 1;
    tacho.maxValue = maxRPM;
    engine::Object& speed = digits(*cluster, "speed_digits", {-0.02f, -0.015f, -0.03f}, {0.6f, 0.95f, 1.0f, 1});
    gauge(speed, DashboardType::Speed, IndicatorType::Digital, &speed);
    engine::Object& gear = digits(*cluster, "gear_digit", {0.09f, -0.015f, -0.03f}, {1.0f, 0.7f, 0.2f, 1});
    gauge(gear, DashboardType::Gear, IndicatorType::Digital, &gear);
}

// Builds the frame's nodes at the model's scale, then fills the controller's pointers by node
// name. Several models can use one frame and differ only in scale, frame colour and base speed. A
// name the frame lacks leaves its pointer null.
engine::Object* buildBike(engine::World& world, engine::Object* parent, const BikeModelTemplate& model,
                          const std::vector<TemplateNode>& frame) {
    engine::Object* root = world.createObject(model.model, parent, false);
    const auto made = buildNodes(*root, frame, model.scale, {{"frame", model.frameColour}});
    auto& car = root->addComponent<CarController>();
    car.model = model.model;
    car.baseSpeed = model.baseSpeed;
    car.pivotOrbit = at(made, "pivotOrbit");
    car.bodyTransform = at(made, "body");
    car.steeringTransform = at(made, "handlebar");
    car.camPivot = at(made, "camPivot");
    car.headPivot = at(made, "headPivot");
    car.dashboardTransform = at(made, "dashboard");
    car.headlight = node(made, "headlight");
    car.stoplight = node(made, "stoplight");
    car.mirrors = node(made, "mirrors");
    // Needs both nodes, since the cluster hangs from one and is placed by the other. The top of
    // the revolution scale is the value maxRPM has now; a later change to it doesn't reach the
    // bar.
    if (engine::Object* dashboard = node(made, "dashboard"); dashboard && car.camPivot)
        addGauges(*dashboard, *car.camPivot, car.maxRPM);
    // The rear wheel goes in before the front one, so code that uses the list by index depends on
    // this order.
    for (const char* tire : {"tire_rear", "tire_front"})
        if (engine::Transform* t = at(made, tire)) car.tires.push_back(t);
    // Walks the frame's list and not the map, which is sorted by name, so the muzzles keep the
    // order of the file.
    for (const TemplateNode& n : frame)
        if (n.name.starts_with("exhaust_")) car.muzzleContainers.push_back(at(made, n.name));
    if (car.headlight) {
        auto& light = car.headlight->addComponent<engine::Light>();
        light.type = engine::LightType::Spot;
        light.color = {1.0f, 0.95f, 0.8f};
        light.range = 40;
        light.enabled = false;
    }
    if (car.mirrors) {
        // The mirror camera looks back along -z.
        engine::Object* cam = car.mirrors->createChild("mirrorCam");
        cam->transform.localEulerAngles = {0, 180, 0};
        // Off until a run turns the mirrors on.
        auto& mirrorCam = cam->addComponent<engine::Camera>();
        mirrorCam.fieldOfView = 50;
        mirrorCam.farClip = 80;     // the road just behind: a small picture need not see further
        mirrorCam.nearClip = 1.5f;  // past the rider's own back
        mirrorCam.enabled = false;
        // Each build creates its own texture of 256 by 256, but the name depends only on the
        // model, so two bikes of one model have textures of the same name.
        cam->addComponent<engine::CameraTarget>().texture = std::make_shared<engine::RenderTexture>(
            engine::RenderTexture{"__MirrorReflection" + model.model, 256, 256, false});
        car.mirrors->addComponent<MirrorView>();
    }
    // Bike front-lift curves: up over a second, down faster.
    car.frontLiftCurve.keys = {{0, 0}, {1, 1}};
    car.frontLiftDownCurve.keys = {{0, 1}, {0.5f, 0}};
    return root;
}

// All riders share one skeleton; a rider differs by its uniform scale and the four colours handed
// over per material kind.
engine::Object* buildRider(engine::World& world, engine::Object* parent, const RiderTemplate& rider,
                           const std::vector<TemplateNode>& skeleton) {
    engine::Object* root = world.createObject(rider.name, parent, false);
    const auto made =
        buildNodes(*root, skeleton, glm::vec3(rider.scale),
                   {{"suit", rider.suit}, {"helmet", rider.helmet}, {"visor", rider.visor}, {"skin", rider.skin}});
    auto& rc = root->addComponent<RiderController>();
    rc.riderPelvis = at(made, "pelvis");
    rc.leftHand = at(made, "leftHand");
    rc.rightHand = at(made, "rightHand");
    rc.bodyMaterial = node(made, "torso_shape");
    rc.helmetMaterial = node(made, "streetbiker_head_helm");
    // Pivots without a box are passed over. The map is sorted, so the list comes out in order of
    // node names.
    for (const auto& [name, o] : made)
        if (o->getComponent<engine::MeshShape>()) rc.renderers.push_back(o);
    auto& ik = root->addComponent<engine::BipedIK>();
    ik.spine.bone = at(made, "spine");
    ik.spine.tip = at(made, "neck");
    ik.look.head = at(made, "head");
    ik.look.body = at(made, "spine");
    // Each limb is given from its root to its end: upper part, lower part, then hand or foot.
    ik.leftHand = {at(made, "leftUpperArm"), at(made, "leftForearm"), at(made, "leftHand"), nullptr};
    ik.rightHand = {at(made, "rightUpperArm"), at(made, "rightForearm"), at(made, "rightHand"), nullptr};
    ik.leftFoot = {at(made, "leftThigh"), at(made, "leftShin"), at(made, "leftFoot"), nullptr};
    ik.rightFoot = {at(made, "rightThigh"), at(made, "rightShin"), at(made, "rightFoot"), nullptr};
    return root;
}

// The exhaust flag adds a controller that keeps a pointer to the particle system, so the component
// must stay at its address when another is added to the same object.
engine::Object* buildParticles(engine::World& world, engine::Object* parent, std::string name,
                               const ParticleTemplate& p, bool exhaust) {
    engine::Object* root = world.createObject(std::move(name), parent, false);
    auto& ps = root->addComponent<engine::ParticleSystem>();
    ps.emissionRate = p.emissionRate;
    ps.lifetime = p.lifetime;
    ps.speed = p.speed;
    ps.size = p.size;
    ps.spread = p.spread;
    ps.color = p.color;
    ps.direction = p.direction;
    ps.loop = p.loop;
    if (exhaust) root->addComponent<ExhaustController>().fire = &ps;
    return root;
}

}  // namespace

// Reads the sections in an order that matters in one place: frames come before bikes, because each
// bike's frame name is checked against the frames already read.
BikeTemplates BikeTemplates::load() {
    const auto json = engine::data::loadJson(kFile);
    Record top(json, engine::data::displayName(kFile), "");
    BikeTemplates t;
    for (std::size_t i = 0; i < top.array("shaders").size(); ++i)
        t.shaders.push_back(engine::data::convert<std::string>(top.json()["shaders"][i]));
    for (std::size_t i = 0; i < top.array("decals").size(); ++i)
        t.decals.push_back(engine::data::convert<std::string>(top.json()["decals"][i]));
    Record frames = top.child("frames");
    for (const auto& [name, value] : frames.json().items()) {
        // Frames are keyed by name and not held in a list, so each key is passed to skip as it is
        // met.
        frames.skip(name);
        Record f = frames.child(name);
        t.frames[name] = readNodes(f, "nodes");
        f.done();
    }
    for (std::size_t i = 0; i < top.array("bikes").size(); ++i) {
        Record r = top.at("bikes", i);
        BikeModelTemplate b;
        b.model = r.req<std::string>("model");
        b.frame = r.req<std::string>("frame");
        // registerAll relies on this check: its bike factories fetch the frame with at, which
        // would throw for an unknown name.
        if (!t.frames.contains(b.frame)) r.fail("frame", "names no frame");
        b.scale = readVec3(r, "scale", b.scale);
        b.frameColour = r.opt<glm::vec4>("frameColour", b.frameColour);
        b.baseSpeed = r.opt<float>("baseSpeed", b.baseSpeed, 0.0f, 400.0f);
        r.done();
        t.bikes.push_back(std::move(b));
    }
    Record skeleton = top.child("riderSkeleton");
    t.riderSkeleton = readNodes(skeleton, "nodes");
    skeleton.done();
    for (std::size_t i = 0; i < top.array("riders").size(); ++i) {
        Record r = top.at("riders", i);
        RiderTemplate rider;
        rider.name = r.req<std::string>("name");
        rider.suit = r.req<glm::vec4>("suit");
        rider.helmet = r.req<glm::vec4>("helmet");
        rider.visor = r.opt<glm::vec4>("visor", rider.visor);
        rider.skin = r.opt<glm::vec4>("skin", rider.skin);
        rider.scale = r.opt<float>("scale", 1.0f, 0.5f, 2.0f);
        r.done();
        t.riders.push_back(std::move(rider));
    }
    // A suit is known only by its place in the list. The catalogue's suit indices and the texture
    // names both use that place, so inserting a suit anywhere but at the end renumbers those after
    // it.
    for (std::size_t i = 0; i < top.array("suits").size(); ++i) {
        Record r = top.at("suits", i);
        t.suits.push_back({r.req<glm::vec4>("body"), r.req<glm::vec4>("helmet")});
        r.done();
    }
    Record effects = top.child("effects");
    t.muzzle = readParticles(effects.child("muzzle"));
    t.exhaust = readParticles(effects.child("exhaust"));
    effects.done();
    top.done();
    return t;
}

// Throws at the first gap between the catalogue and this file. With three suits, indices 0 to 2
// pass and 3 throws. Templates that the catalogue doesn't use are no error.
void BikeTemplates::checkCovers(const std::vector<std::string>& models, const std::vector<std::string>& riderNames,
                                const std::vector<int>& suitIndices) const {
    const std::string file = engine::data::displayName(kFile);
    for (int i : suitIndices)
        if (i < 0 || static_cast<std::size_t>(i) >= suits.size())
            throw engine::data::ContentError(file + ": suits: no suit " + std::to_string(i) + " for the catalogue");
    for (const std::string& m : models)
        if (!bike(m))
            throw engine::data::ContentError(file + ": bikes: no template for the catalogue's bike '" + m + "'");
    for (const std::string& r : riderNames)
        if (std::none_of(riders.begin(), riders.end(), [&](const RiderTemplate& t) { return t.name == r; }))
            throw engine::data::ContentError(file + ": riders: no rider '" + r + "'");
}

// Returns the first match or null. The pointer leads into the bikes vector, so it holds only while
// that vector is unchanged.
const BikeModelTemplate* BikeTemplates::bike(std::string_view model) const {
    for (const BikeModelTemplate& b : bikes)
        if (b.model == model) return &b;
    return nullptr;
}

void BikeTemplates::registerAll() const {
    for (const std::string& s : shaders) engine::Shaders::add(s);
    for (const std::string& d : decals) engine::Textures::add("Decals/" + d + "/decal");
    for (std::size_t i = 0; i < suits.size(); ++i) {
        // The number in the name is the suit's index, so suit 0 gives body_v0 and helmet_v0.
        engine::Textures::add("Driver/Textures/body_v" + std::to_string(i), suits[i].body);
        engine::Textures::add("Driver/Textures/helmet_v" + std::to_string(i), suits[i].helmet);
    }
    // The factories are called after this method has returned, when the object it was called on
    // may be gone. Each of them holds this shared copy, which lives as long as the last factory
    // does.
    auto self = std::make_shared<const BikeTemplates>(*this);
    // The model name is captured by value, because b refers to an element of this object and not
    // of the shared copy.
    for (const BikeModelTemplate& b : bikes)
        engine::Resources::add("Cars/" + b.model, [self, model = b.model](engine::World& w, engine::Object* p) {
            // Used without a null check: the name came from the same list that was copied, so the
            // lookup finds it.
            const BikeModelTemplate* m = self->bike(model);
            return buildBike(w, p, *m, self->frames.at(m->frame));
        });
    for (const RiderTemplate& r : riders)
        engine::Resources::add("Driver/" + r.name, [self, name = r.name](engine::World& w, engine::Object* p) {
            // The search can't reach the end, for the same reason as with the bikes.
            const auto it = std::find_if(self->riders.begin(), self->riders.end(),
                                         [&](const RiderTemplate& t) { return t.name == name; });
            return buildRider(w, p, *it, self->riderSkeleton);
        });
    engine::Resources::add("Effects/muzzle", [self](engine::World& w, engine::Object* p) {
        return buildParticles(w, p, "muzzle", self->muzzle, false);
    });
    engine::Resources::add("Effects/exhaust", [self](engine::World& w, engine::Object* p) {
        return buildParticles(w, p, "exhaust", self->exhaust, true);
    });
}

// The check runs before anything is registered, so content that fails it throws and leaves the
// registries as they were.
void registerBikeTemplates() {
    const BikeTemplates t = BikeTemplates::load();
    std::vector<std::string> models;
    std::vector<int> suitIndices;
    for (const CarData& car : BikeCatalogue::current().cars) {
        models.push_back(car.model);
        suitIndices.push_back(car.suitIndex);
    }
    std::vector<std::string> riderNames;
    riderNames.reserve(EnumNames<RiderType>::names.size());
    // The names come from the RiderType enum, so a new value there also needs a rider of that name
    // in the content file, or start-up fails.
    for (std::string_view n : EnumNames<RiderType>::names) riderNames.emplace_back(n);
    t.checkCovers(models, riderNames, suitIndices);
    t.registerAll();
}
