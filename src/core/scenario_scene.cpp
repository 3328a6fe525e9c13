/*
 * Registers the intro scene and builds its objects from the current ScenarioContent. The builder
 * applies the render settings, then makes the light, the inactive cinematic with its road and
 * props, the sounds, the overlay and the loading cover. It hands pointers to these to
 * ScenarioController, whose holder is switched on once they are set. The time limit and the
 * graphics warm-up come last, the latter picking its objects from the finished cinematic.
 */
#include "core/scenario_scene.h"

#include <vector>

#include "core/asset_gpu_loader.h"
#include "core/data_controller.h"
#include "core/gpu_cacher.h"
#include "core/intro_controller.h"
#include "core/loader_controller.h"
#include "core/loading_controller.h"
#include "core/scenario_content.h"
#include "core/scenario_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/render_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "riding/car_controller.h"
#include "runs/level_tile.h"

namespace {

engine::Camera& addCamera(engine::Object& holder, const ScenarioContent& content) {
    auto& camera = holder.addComponent<engine::Camera>();
    camera.backgroundColor = content.background;
    camera.fieldOfView = content.fieldOfView;
    return camera;
}

// Each tile starts where the one before it ends: lengths of 50 and 30 put the third tile at z =
// 80. A resource that cannot be instantiated is left out and takes up no length, so the road
// closes up without a gap.
void layRoad(engine::Object& cinematic, const ScenarioContent& content) {
    engine::Object* road = cinematic.createChild("road");
    float z = 0;
    for (const std::string& path : content.road) {
        engine::Object* tile = engine::Resources::instantiate(path, road);
        if (!tile) continue;
        tile->transform.localPosition = {0, 0, z};
        if (const auto* t = tile->getComponent<LevelTile>()) z += t->tileLength();
    }
}

// Bikes and cars of the cinematic only stand where its clips put them: nothing of them rides.
void placeProp(engine::Object& cinematic, const ScenarioProp& prop) {
    engine::Object* o = engine::Resources::instantiate(prop.resource, &cinematic);
    if (!o) return;
    std::vector<engine::Behaviour*> behaviours;
    // Collects from the whole subtree, since a prop's behaviours may sit on its children as well
    // as on its root.
    o->getComponentsInChildren(behaviours, true);
    for (engine::Behaviour* b : behaviours) b->setEnabled(false);
    // A bike carries its rider, who sits it as on the road.
    if (auto* bike = o->getComponent<CarController>()) bike->SetRider();
    // Replaces whatever name the instance came with, because the warm-up list looks the prop up by
    // this one.
    o->name = prop.name;
    o->transform.localPosition = prop.at;
    o->transform.localEulerAngles = prop.eulerAngles;
    // Set last, when the prop already has its name and its place.
    o->setActive(prop.active);
}

// Returns a looping source that is not yet playing; the caller decides on its volume and on when
// it starts.
engine::AudioSource& sound(engine::Object& holder, const std::string& clip) {
    auto& s = holder.addComponent<engine::AudioSource>();
    s.clip = clip;
    s.loop = true;
    return s;
}

}  // namespace

void registerScenarioScene() {
    // Content comes before registration: buildScenarioScene() reads it through current(), and a
    // content error thrown by load() leaves the scene unregistered.
    ScenarioContent::setCurrent(ScenarioContent::load());
    engine::Scenes::add(kScenarioSceneName, buildScenarioScene);
}

void buildScenarioScene(engine::World& world) {
    const ScenarioContent& content = ScenarioContent::current();
    engine::RenderSettings& render = engine::RenderSettings::current();
    render.fog = false;
    render.ambientLight = content.ambient;
    render.ambientIntensity = 1.0f;

    // Made before the ScenarioController below, whose awake() and start() call into
    // DataController.
    world.createObject("DataController")->addComponent<DataController>();
    engine::Object* sun = world.createObject("Sun");
    sun->transform.localEulerAngles = content.sunAngles;
    auto& light = sun->addComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = content.sunColor;
    light.intensity = content.sunIntensity;

    // Hidden until the cinematic starts.
    engine::Object* cinematic = world.createObject("Cinematic", nullptr, false);
    auto& anim = cinematic->addComponent<engine::Animation>();
    anim.clips = content.clips;
    addCamera(*cinematic->createChild("camera"), content);
    layRoad(*cinematic, content);
    for (const ScenarioProp& prop : content.props) placeProp(*cinematic, prop);

    engine::Object* sounds = world.createObject("Sounds");
    auto& engineSound = sound(*sounds->createChild("engine"), content.engineSound);
    // The engine loop runs from the start but silently. The opening fade then only has to raise
    // its volume, up to kEngineVolume, and never starts the source itself.
    engineSound.volume = 0.0f;
    engineSound.play();
    // Left stopped here; startScenario() plays it together with the first clip.
    auto& music = sound(*sounds->createChild("music"), content.music);

    engine::Object* screen = engine::ui::loadLayout(world, "ui/scenario.json");
    LoadingController& loading = LoadingController::create(world);

    // Kept inactive while the pointers are filled in. start() uses anim, music and blackScreen at
    // once and passes over any that are null, so switching the holder on too early would lose the
    // clip, the music or the fade.
    engine::Object* holder = world.createObject("ScenarioController", nullptr, false);
    auto& scenario = holder->addComponent<ScenarioController>();
    scenario.sceneContainer = cinematic;
    scenario.loadingGO = loading.loadingContainer;
    scenario.cinematicTop = screen->find("cinematicTop");
    scenario.cinematicBottom = screen->find("cinematicBottom");
    // The overlay's parts are optional: without a black screen the fades still drive the engine
    // volume, and without a skip button the cinematic simply plays through.
    if (engine::Object* black = screen->find("blackScreen"))
        scenario.blackScreen = black->getComponent<engine::ui::Image>();
    scenario.anim = &anim;
    scenario.carAudio = &engineSound;
    scenario.music = &music;
    scenario.ambientReflection = content.reflection;
    holder->setActive(true);
    // The click handler holds a reference to the controller, so the button must not be used after
    // the controller is destroyed.
    if (engine::Object* skip = screen->find("skip"))
        if (auto* button = skip->getComponent<engine::ui::Button>())
            button->onClick.add([&scenario] { scenario.ButtonSkip(); });

    // However the cinematic's timeline goes, the intro ends in time.
    world.createObject("IntroController")->addComponent<IntroController>().loading = loading.loadingContainer;

    engine::Object* warmUp = world.createObject("GPUCacher");
    auto& cacher = warmUp->addComponent<GPUCacher>();
    engine::Object* eye = warmUp->createChild("camera");
    // Gets the same background and field of view as the cinematic's camera, because both go
    // through addCamera(). It is disabled at once, so it starts out as a camera that GPUCacher
    // knows but that is not in use.
    cacher._camera = &addCamera(*eye, content);
    cacher._camera->enabled = false;
    auto& assets = warmUp->addComponent<AssetGPULoader>();
    // Keeps the order of the content's list. A name with no match in the cinematic is dropped, so
    // preloadObjs receives no null from here.
    for (const std::string& name : content.warmUp)
        if (engine::Object* o = cinematic->findChild(name)) assets.preloadObjs.push_back(o);
}
