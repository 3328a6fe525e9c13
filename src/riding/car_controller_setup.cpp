// The bike's set-up for a run and its look: created from its template, paint, decal and
// tyres, the opponent's see-through look, lights, mirrors, exhaust effects and the rider.
#include <algorithm>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/cached_car_data.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "core/sound_controller.h"
#include "core/x_debug.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/ik/biped_ik.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/shader_globals.h"
#include "riding/car_controller.h"
#include "riding/exhaust_controller.h"
#include "riding/input_controller.h"
#include "riding/rider_controller.h"
#include "riding/transform_owner.h"
#include "runs/game_controller.h"

namespace {

// Multiplied into the scale the template already has, for the player's bike and the opponent's
// alike: a template at scale 1 stands at 1.1.
constexpr float kTemplateScale = 1.1f;
constexpr std::string_view kOpacityName = "_OpponentOpacity";
// Our renderer has no see-through shader: an opponent's box is drawn at this alpha times the opacity.
constexpr float kOpponentAlpha = 0.55f;

// The catalogue the application object loaded at start.
const std::vector<CarData>& catalogue() { return BikeCatalogue::current().cars; }

// The catalogue entry of exactly this model, or nullptr.
const CarData* catalogueEntry(std::string_view model) {
    // The match is exact and case counts. The result points into the catalogue's own vector, so it
    // must not be kept past a change to that vector.
    for (const CarData& car : catalogue())
        if (car.model == model) return &car;
    return nullptr;
}

// Gives back a copy, whatever the id. With four options the ids 0 to 3 pick their own entry, while
// -1 and 4 are logged and give option 0. A bike with no options at all gets a default-built Item
// without a log line.
template <class Item>
Item optionOrFirst(const std::vector<Item>& options, int id, std::string_view kind, std::string_view model) {
    if (options.empty()) return Item{};
    if (id < 0 || static_cast<std::size_t>(id) >= options.size()) {
        spdlog::error("opponent's {} {} is not one of the {} options of {}; using option 0", kind, id, options.size(),
                      model);
        return options.front();
    }
    return options[static_cast<std::size_t>(id)];
}

// Searches depth first, testing each child before that child's own subtree. The root itself is not
// tested, and of several objects with the same name the first in child order wins.
engine::Object* findDeep(const engine::Object& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        if (engine::Object* o = findDeep(*child, name)) return o;
    }
    return nullptr;
}
// A missing point is logged and comes back as nullptr. SetRider stores the result straight into
// pivots and IK targets, so those fields can be null when a template is incomplete.
engine::Transform* pointOf(const engine::Object& root, std::string_view name) {
    engine::Object* o = findDeep(root, name);
    if (!o) spdlog::error("bike template {} has no point '{}'", root.name, name);
    return o ? &o->transform : nullptr;
}

// The object counts as being under itself. A null ancestor gives false for every object, which
// SetOpponentShaders relies on when the bike has no rider.
bool isUnder(const engine::Object& o, const engine::Object* ancestor) {
    for (const engine::Object* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Changes the material alone; the mesh slots show it after onLookChanged. Gloss follows reflection
// from a base of one half: a reflection of 0.4 gives 0.7, and 1 gives 1.
void paint(engine::Material& m, const glm::vec4& main, const glm::vec4& spec, float reflection) {
    m.color = main;
    m.colors["_SpecColor"] = spec;
    m.floats["_Reflection"] = reflection;
    m.floats["_Gloss"] = 0.5f + 0.5f * reflection;
}

// The shader named like the material's with "Car" replaced by "Opponent".
void toOpponentShader(engine::Material& m) {
    std::string name = m.shader;
    // The search resumes 8 characters on, just past the inserted "Opponent". A name such as
    // "CarPaint" becomes "OpponentPaint"; converting it again finds no "Car" and leaves it alone,
    // so a material shared by several slots may pass through here repeatedly.
    for (auto at = name.find("Car"); at != std::string::npos; at = name.find("Car", at + 8))
        name.replace(at, 3, "Opponent");
    if (name != m.shader) m.setShader(name);
}

// Returns shared ownership of the very material the slot uses, not a copy, so painting the result
// changes what that slot draws. Null entries in a slot are passed over.
std::shared_ptr<engine::Material> materialNamed(const engine::Object& root, std::string_view name) {
    std::vector<engine::MeshMaterials*> all;
    root.getComponentsInChildren(all, true);
    for (auto* slot : all)
        for (const auto& m : slot->materials)
            if (m && m->name == name) return m;
    return nullptr;
}

}  // namespace

// Checks the name against the catalogue before a resource path is built from it; an unknown model
// gives nullptr and creates nothing.
CarController* CarController::InstantiatePlayer(const std::string& model) {
    if (!catalogueEntry(model)) {
        spdlog::error("no bike '{}' in the catalogue", xDebug::Outside(model));
        return nullptr;
    }
    return InstantiatePlayer(CarResource{"Cars/" + model});
}

CarController* CarController::InstantiatePlayer(const CarResource& carResource) {
    engine::Object* o = engine::Resources::instantiate(carResource.path);
    if (!o) return nullptr;
    auto* car = o->getComponent<CarController>();
    // The object is already in the world by now, so a template without the controller is destroyed
    // again rather than left standing there.
    if (!car) {
        spdlog::error("resource '{}' is no bike template", carResource.path);
        o->destroy();
        return nullptr;
    }
    o->transform.localScale *= kTemplateScale;
    // Runs last because it ends in prepareForGame, which needs the finished object.
    SetCarProperties(*car);
    return car;
}

// The order matters: prepareForGame reads carType for the engine sound and the mirrors, and
// halfWidth for the usable road, so both must be set before it is called.
void CarController::SetCarProperties(CarController& carController) {
    carController.carType = CarType::PLAYER;
    if (const CarData* data = catalogueEntry(carController.model)) {
        // The catalogue holds full sizes while the controller works with halves: a size.x of 0.8
        // gives a halfWidth of 0.4.
        carController.halfWidth = data->size.x * 0.5f;
        carController.halfLength = data->size.y * 0.5f;
        // Each selection may be null, and then that part of the bike keeps the look of its
        // template.
        if (const CarColor* c = data->lastSelectedColor()) carController.setColor(*c);
        if (const CarDecal* d = data->lastSelectedDecal()) carController.setDecal(*d);
        if (const CarTire* t = data->lastSelectedTire()) carController.setTires(*t);
    }
    carController.prepareForGame();
}

CarController* CarController::InstantiateOpponent(const std::string& model, int colorID, int decalID, int tireID) {
    // The model comes from the server: only a model of our catalogue names a template.
    const CarData* data = catalogueEntry(model);
    // An unknown model is replaced by the first catalogue entry, so the opponent still appears.
    // From here on data decides the template and the options, and the ids are checked against the
    // bike really shown. An empty catalogue leaves nothing to show and gives nullptr.
    if (!data) {
        if (catalogue().empty()) return nullptr;
        data = &catalogue().front();
        spdlog::error("opponent's bike '{}' is not in the catalogue; showing {}", xDebug::Outside(model), data->model);
    }
    engine::Object* o = engine::Resources::instantiate("Cars/" + data->model);
    auto* car = o ? o->getComponent<CarController>() : nullptr;
    if (!car) return nullptr;
    o->transform.localScale *= kTemplateScale;
    // Set before prepareForGame, which would otherwise take the bike for whatever type it held and
    // might start the engine sound or the mirrors for it.
    car->carType = CarType::OPPONENT;
    car->prepareForGame();
    // Comes after prepareForGame because that call mounts the rider, whose materials are switched
    // here together with the bike's. An id out of range falls back to option 0.
    car->SetOpponentShaders(optionOrFirst(data->availableColors, colorID, "colour", data->model),
                            optionOrFirst(data->availableDecals, decalID, "decal", data->model),
                            optionOrFirst(data->availableTires, tireID, "tyre", data->model));
    return car;
}

// Common to the player's bike and the opponent's. The steps build on each other: the stats come
// before the strafe speed and the gear table, the gear table before the starting speed, and
// carType must be set by the caller.
void CarController::prepareForGame() {
    const CarData* data = catalogueEntry(model);
    const GameType gameType = ApplicationController::currentGameType();
    DataController* player = DataController::instance();
    if (!data) spdlog::error("bike '{}' has no catalogue entry; it rides with default statistics", model);

    // A ride starts with no control held.
    InputController::ResetControls();
    inGame = true;
    carTransform = &transform();
    if (data) hasExtraLife = data->hasExtraLife;
    // Without a DataController the traffic is taken to keep right.
    const bool keepRight = player ? player->trafficDirRight() : true;
    // The side of the traffic matters in missions alone: index 2 when it keeps right, 1 when it
    // keeps left. Every other game type starts at 2.
    startLaneIndex = gameType == GameType::Missions ? (keepRight ? 2 : 1) : 2;

    // The upgraded stats, read once per ride.
    if (data) {
        const CachedCarData snapshot(*data);
        xRotationFactor = data->xRotationFactor;
        // The values are matched to the members of BikeStats by position, so a change of order
        // there must be repeated here. Nitro is read from the catalogue entry itself, not from the
        // snapshot. Without a catalogue entry this block is skipped and stats keeps what it held.
        stats = BikeStats{snapshot.upgradedMaxSpeed, snapshot.upgradedBraking, snapshot.upgradedAcceleration,
                          snapshot.upgradedHandling, data->upgradedNitro(),    snapshot.maxEngineGear,
                          snapshot.hasExtraLife,     data->xRotationFactor};
    }
    currentStrafeSpeed = stats.upgradedHandling;
    // A roadWidth of 5 and a halfWidth of 0.4 give 4.6. It is worked out once, so a later change
    // of halfWidth does not reach it.
    availableRoadWidth = roadWidth - halfWidth;
    // Cleared so that no pointer from an earlier preparation remains. On a first preparation the
    // list is taken before the exhaust effects and the rider are added, and so does not hold their
    // renderers.
    renderers.clear();
    object().getComponentsInChildren(renderers, true);
    soundController = SoundController::instance();

    // Only the player's bike is heard.
    if (carType == CarType::PLAYER && soundController && data) {
        soundController->setCarEngineSound(data->engineSoundID, object());
        soundController->startCarEngineSound();
        soundController->fadeInCarEngineVolume();
    }

    // The ride starts at the second gear's speed, except online.
    buildGearTable();
    // Index 1 is the second gear and exists only with two or more entries. With fewer, or online,
    // baseSpeed keeps the value it has at this point and currentSpeed starts from that.
    if (gameType != GameType::Multiplayer && speedAtGears.size() > 1) baseSpeed = speedAtGears[1];
    currentSpeed = baseSpeed;

    // The exhaust outlets of this template.
    muzzleParticleSystems.clear();
    exhaustControllers.clear();
    for (engine::Transform* outlet : muzzleContainers) {
        if (!outlet) continue;
        // Effects are hung on objects, while the template lists transforms, so the owner is looked
        // up first. An outlet that is null or has no owner is skipped and the others still get
        // their effects.
        engine::Object* atPtr = ownerOf(object(), outlet);
        if (!atPtr) continue;
        engine::Object& at = *atPtr;
        for (const char* path : {"Effects/muzzle", "Effects/exhaust"}) {
            engine::Object* fx = engine::Resources::instantiate(path, &at);
            if (!fx) continue;
            // Whatever offset or turn the effect's template carries is dropped, so that it sits
            // exactly on the outlet.
            fx->transform.localPosition = glm::vec3(0.0f);
            fx->transform.localEulerAngles = glm::vec3(0.0f);
            // Only the muzzle effect's particle system goes into the list, while an
            // ExhaustController is collected from either effect. The string_view makes this a
            // comparison of text, not of pointers.
            if (auto* ps = fx->getComponent<engine::ParticleSystem>(); ps && std::string_view(path) == "Effects/muzzle")
                muzzleParticleSystems.push_back(ps);
            if (auto* ex = fx->getComponent<ExhaustController>()) exhaustControllers.push_back(ex);
        }
    }

    SetLights(ApplicationController::currentWeatherType == WeatherType::Night);
    // Sets the mirrors for the current level, since the subscription made in awakeAppearance
    // passes on changes and this bike's type may have been set after them.
    qualityChanged(DataController::qualityLevel());
    SetRider();
}

// Does nothing until awakeAppearance has found the body material. onLookChanged must follow each
// change of a material, because it hands the new values to the mesh slots.
void CarController::setColor(const CarColor& color) {
    if (!bodyColorMat) return;
    paint(*bodyColorMat, color.mainColor, color.specColor, color.reflection);
    onLookChanged();
}

void CarController::setTires(const CarTire& tire) {
    if (!tireColorMat) return;
    paint(*tireColorMat, tire.mainColor, tire.specColor, tire.reflection);
    onLookChanged();
}

void CarController::setDecal(const CarDecal& decal) {
    if (!bodyColorMat) return;
    applyDecal(*bodyColorMat, decal);
    onLookChanged();
}

// The body material is a parameter because SetOpponentShaders passes the one it meets in a slot.
// The caller must refresh the look afterwards.
void CarController::applyDecal(engine::Material& body, const CarDecal& decal) {
    std::string texture;
    // Folder "0" stands for no decal: the body takes its plain shader, and texture stays empty,
    // which hides the decal panel below.
    if (decal.folder == "0") {
        body.setShader(bodyShader);
    } else {
        body.setShader(bodyWithDecalShader);
        const std::string path = "Decals/" + decal.folder + "/decal";
        // A folder without a texture leaves the name empty, so the panel is hidden instead of
        // being shown without its picture.
        if (engine::Textures::has(path)) texture = path;
        body.textures["_DecalTex"] = texture;
        body.colors["_DecalColor"] = decal.color;
    }
    // Our boxes show a decal as its own coloured panel.
    if (decalMat) decalMat->color = decal.color;
    std::vector<engine::MeshMaterials*> all;
    object().getComponentsInChildren(all, true);
    // A slot counts as the decal panel when its first material is decalMat itself, compared by
    // pointer and not by name.
    for (auto* slot : all)
        if (!slot->materials.empty() && slot->materials.front() == decalMat)
            if (auto* shape = slot->object().getComponent<engine::MeshShape>()) shape->visible = !texture.empty();
}

// Walks the bike's slots first and the rider's second, giving both the opponent shaders but the
// bike alone the chosen paint, decal and tyres. It needs the rider to be mounted already; one
// mounted later would keep its normal shaders.
void CarController::SetOpponentShaders(const CarColor& color, const CarDecal& decal, const CarTire& tire) {
    const engine::Object* rider = riderController ? &riderController->object() : nullptr;
    std::vector<engine::MeshMaterials*> all;
    object().getComponentsInChildren(all, true);
    for (auto* slot : all) {
        // The rider hangs below the bike and so turns up in this list too. Skipping it keeps a
        // rider's material that shares a name with the bike's paint or tyres from being
        // recoloured.
        if (isUnder(slot->object(), rider)) continue;
        const std::string& name = slot->object().name;
        // The lamps keep their own shader, and onLookChanged goes by the shader name when it
        // chooses what to fade.
        if (name == "headlight" || name == "stoplight") continue;
        for (const auto& m : slot->materials) {
            if (!m) continue;
            toOpponentShader(*m);
            if (m->name == "color (Instance)") {
                paint(*m, color.mainColor, color.specColor, color.reflection);
                applyDecal(*m, decal);
                // applyDecal has just put back bodyShader or bodyWithDecalShader, which undoes the
                // first switch, so the name has to be converted a second time.
                toOpponentShader(*m);
            } else if (m->name == "tire (Instance)") {
                paint(*m, tire.mainColor, tire.specColor, tire.reflection);
            }
        }
    }
    if (rider) {
        std::vector<engine::MeshMaterials*> riderParts;
        rider->getComponentsInChildren(riderParts, true);
        for (auto* slot : riderParts)
            for (const auto& m : slot->materials)
                if (m) toOpponentShader(*m);
    }
    // SetOpacity returns at once while this name is empty, so it must be set before the call
    // below.
    opponentOpacityShaderID = kOpacityName;
    SetOpacity(1.0f);
}

// The value goes into a shader global and so is shared by all opponents, but only this bike's
// slots are refreshed here. A bike that never went through SetOpponentShaders has no name set and
// ignores the call.
void CarController::SetOpacity(float opacity) {
    if (opponentOpacityShaderID.empty()) return;
    engine::ShaderGlobals::current().floats[opponentOpacityShaderID] = opacity;
    onLookChanged();
}

// Hands the current materials to every slot of the bike, the rider's included. Opponent slots get
// 0.55 times the opacity: 1 gives 0.55 and 0.5 gives 0.275. Everything else is drawn at 1.
void CarController::onLookChanged() {
    const auto& globals = engine::ShaderGlobals::current().floats;
    const auto it = globals.find(kOpacityName);
    // Until some opponent has set the global, the opacity counts as 1.
    const float opacity = it == globals.end() ? 1.0f : it->second;
    std::vector<engine::MeshMaterials*> all;
    object().getComponentsInChildren(all, true);
    for (auto* slot : all) {
        // The first material speaks for the whole slot, and its shader name must begin with
        // "Opponent". Emptiness and null are tested before the name is read.
        const bool seeThrough = !slot->materials.empty() && slot->materials.front() &&
                                slot->materials.front()->shader.starts_with("Opponent");
        slot->apply(seeThrough ? kOpponentAlpha * opacity : 1.0f);
    }
}

void CarController::SetLights(bool state) {
    if (!headlight) return;
    if (auto* light = headlight->getComponent<engine::Light>()) light->enabled = state;
}

// Switching off also takes the texture from the camera's target, but mirrorTexture keeps hold of
// it, so switching on again needs no new one.
void CarController::SetMirrors(bool state) {
    if (!mirrorCam) return;
    mirrorCam->enabled = state;
    if (auto* target = mirrorCam->object().getComponent<engine::CameraTarget>())
        target->texture = state ? mirrorTexture : nullptr;
}

// Reached from the quality subscription, from onEnable and from prepareForGame. Without a
// GameController the mirrors stay as they are. Levels 0 and 1 turn them off, 2 and above turn them
// on, and an opponent's bike gets none at any level.
void CarController::qualityChanged(int level) {
    if (!GameController::instance()) return;
    SetMirrors(level > 1 && carType == CarType::PLAYER);
}

void CarController::turnExhaustOn() {
    for (auto* e : exhaustControllers)
        if (e) e->TurnOn();
}
void CarController::turnExhaustOff() {
    for (auto* e : exhaustControllers)
        if (e) e->TurnOff();
}

RiderController* CarController::SetRider() {
    const CarData* data = catalogueEntry(model);
    const auto riderIndex = static_cast<std::size_t>(data ? data->rider : RiderType::Biker);
    // The enum value serves as an index into the names. The cast to an unsigned type turns a
    // negative value into a huge one, so this single test covers both ends.
    if (riderIndex >= EnumNames<RiderType>::names.size()) return nullptr;
    // The rider hangs on the body so that it moves with it; without a body transform it hangs on
    // the bike itself.
    engine::Object* body = ownerOf(object(), bodyTransform);
    engine::Object& under = body ? *body : object();
    engine::Object* o =
        engine::Resources::instantiate("Driver/" + std::string(EnumNames<RiderType>::names[riderIndex]), &under);
    if (!o) return nullptr;
    o->transform.localScale = glm::vec3(1.0f);
    o->transform.localPosition = glm::vec3(0.0f);
    o->transform.localEulerAngles = glm::vec3(0.0f);

    const engine::Object& root = object();
    engine::Transform* spineIK = pointOf(root, "spineIK");
    engine::Transform* lookIK = pointOf(root, "lookIK");
    engine::Transform* pelvisPos = pointOf(root, "pelvisPos");
    engine::Transform* leftFoot = pointOf(root, "leftFootIK");
    engine::Transform* rightFoot = pointOf(root, "rightFootIK");

    riderController = o->getComponent<RiderController>();
    if (riderController) {
        riderController->carController = this;
        riderController->pelvisPivot = pelvisPos;
        riderController->spinePivot = spineIK;
        riderController->leftFootPivot = leftFoot;
        riderController->rightFootPivot = rightFoot;
        riderController->lookatPivot = lookIK;
        riderController->camPivot = camPivot;
        // Called once all pivots are set, and before the IK below records and solves the pose, so
        // that the limbs are solved from the pelvis in its final place.
        riderController->placePelvis();
    }
    if (auto* ik = o->getComponent<engine::BipedIK>()) {
        ik->spine.target = spineIK;
        ik->spine.positionWeight = 0.3f;
        ik->spine.tolerance = 0.5f;
        ik->spine.useLimits = true;
        // Elbows bend out and down like arms; knees forward and a little out.
        ik->rightHand.target = pointOf(root, "rightHandIK");
        ik->leftHand.target = pointOf(root, "leftHandIK");
        // Left and right goals mirror each other in x, 0.7 against -0.7, so they should be changed
        // in pairs.
        ik->rightHand.bendGoal = {0.7f, -0.6f, -0.4f};
        ik->leftHand.bendGoal = {-0.7f, -0.6f, -0.4f};
        ik->rightFoot.target = rightFoot;
        ik->leftFoot.target = leftFoot;
        ik->rightFoot.bendGoal = {0.6f, 0.2f, 1.0f};
        ik->leftFoot.bendGoal = {-0.6f, 0.2f, 1.0f};
        // The list holds pointers, so the weights reach the solver's own limbs and not copies.
        for (engine::LimbGoal* limb : {&ik->rightHand, &ik->leftHand, &ik->rightFoot, &ik->leftFoot}) {
            limb->positionWeight = limb->rotationWeight = 1.0f;
            limb->bendWeight = 0.5f;
        }
        ik->look.target = lookIK;
        ik->look.weight = 1.0f;
        ik->look.bodyWeight = 0.1f;
        ik->look.headWeight = 1.0f;
        ik->look.eyesWeight = 0.5f;
        // Must come after all targets and weights are set and before solve, which then gives the
        // rider its pose at once.
        ik->captureRest();
        ik->solve();
    }
    return riderController;
}

// The dashboard is active exactly when the rider is hidden, so one call swaps the two views.
void CarController::hideRider(bool hide) {
    if (riderController) riderController->HideRider(hide);
    if (engine::Object* dashboard = ownerOf(object(), dashboardTransform)) dashboard->setActive(hide);
}

// Must run before the setters and SetMirrors have any effect. The materials are sought by names
// ending in "(Instance)"; one that is not found leaves its pointer null, and its setter then does
// nothing.
void CarController::awakeAppearance() {
    bodyColorMat = materialNamed(object(), "color (Instance)");
    tireColorMat = materialNamed(object(), "tire (Instance)");
    decalMat = materialNamed(object(), "decal (Instance)");
    if (mirrors) {
        mirrorCam = mirrors->getComponentInChildren<engine::Camera>(true);
        if (mirrorCam) {
            mirrorCam->depth = -100;
            auto* target = mirrorCam->object().getComponent<engine::CameraTarget>();
            if (!target) target = &mirrorCam->object().addComponent<engine::CameraTarget>();
            // A texture already on the target is kept. Otherwise one of 256 by 256 is made, named
            // after the model.
            if (!target->texture)
                target->texture = std::make_shared<engine::RenderTexture>(
                    engine::RenderTexture{"__MirrorReflection" + model, 256, 256, false});
            mirrorTexture = target->texture;
        }
    }
    // The callback captures this, so the subscription must end before the bike does; onDestroy
    // sees to that.
    qualitySubscription_ = DataController::qualityChanged.subscribe([this](int level) { qualityChanged(level); });
}

// onDisable has switched the mirrors off, so the level is read afresh to bring them back where it
// allows them.
void CarController::onEnable() { qualityChanged(DataController::qualityLevel()); }

void CarController::onDisable() { SetMirrors(false); }

void CarController::onDestroy() {
    // Dropped first, so that no quality change can switch the mirror on again once its texture is
    // released.
    qualitySubscription_ = {};
    releaseMirror();
}

// The camera's target lets go of the texture before it is released, so the camera is not left
// drawing into it. mirrorTexture is null afterwards, which makes a second call harmless.
void CarController::releaseMirror() {
    if (mirrorCam)
        if (auto* target = mirrorCam->object().getComponent<engine::CameraTarget>()) target->texture = nullptr;
    if (mirrorTexture) mirrorTexture->release();
    mirrorTexture = nullptr;
}
