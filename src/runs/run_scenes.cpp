/*
 * Turns level records into resources and scenes. Loading reads the sounds first, then each level
 * file, and registers factories for its tiles and scenes; the objects themselves appear only when
 * a factory is called. A scene factory sets the update order and lighting, creates the shared
 * controllers, and instantiates the tiles by the same paths they were registered under. The sound
 * and level controllers are built on inactive objects and switched on last, once their data and
 * children are in place. Tile geometry is made of plain boxes and quads placed from the constants
 * below.
 */
#include "runs/run_scenes.h"
#include "runs/update_order.h"

#include "core/loading_controller.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "career/missions_manager.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/sound_controller.h"
#include "core/sound_data.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_settings.h"
#include "engine/ui/layout.h"
#include "menus/widgets/safe_area.h"
#include "riding/camera_controller.h"
#include "riding/input_controller.h"
#include "runs/game_controller.h"
#include "runs/level_controller.h"
#include "runs/level_data.h"
#include "runs/level_tile.h"
#include "runs/props/level_props.h"
#include "runs/run_controls.h"
#include "runs/weather_effects.h"
#include "services/facades/anzu_activator.h"

namespace {

// The road frame: four lanes at x = -4.5, -1.45, 1.45, 4.5.
constexpr float kRoadHalfWidth = 6.2f;
// The ground reaches 40 to each side of the road's centre, so each verge is 40 - 6.2 = 33.8 wide.
constexpr float kGroundHalfWidth = 40.0f;
// Each line lies midway between two lane centres: (-4.5 + -1.45) / 2 = -2.975.
constexpr std::array<float, 3> kLaneLines{-2.975f, 0.0f, 2.975f};
// Dash and gap together repeat every 10. The pattern restarts at each tile's beginning, so it runs
// evenly over a seam only where the tile's length is a multiple of 10.
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 7.0f;
// One unit outside the road's edge at 6.2, so the poles stand on the verge.
constexpr float kLampX = 7.2f;

std::string lower(std::string s) {
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The child stays at the parent's origin and only the mesh is offset. The reference is returned so
// that a caller can go on setting fields, as the road does with its material.
engine::MeshShape& shape(engine::Object& parent, std::string name, engine::ShapeKind kind, glm::vec3 size,
                         glm::vec3 offset, glm::vec4 colour) {
    auto& m = parent.createChild(std::move(name))->addComponent<engine::MeshShape>();
    m.kind = kind;
    m.size = size;
    m.offset = offset;
    m.color = colour;
    return m;
}

// The side is 1 for right or -1 for left; negating it for the arm and halo makes them reach
// inwards. On the right the pole stands at x 7.2, the arm spans 7.2 to 5.6 and the halo hangs at
// 5.7, just over the road.
void addLamp(engine::Object& tile, float z, float side) {
    engine::Object* lamp = tile.createChild("lamp");
    lamp->transform.localPosition = {side * kLampX, 0.0f, z};
    shape(*lamp, "pole", engine::ShapeKind::Box, {0.15f, 6.0f, 0.15f}, {0, 3.0f, 0}, {0.3f, 0.3f, 0.32f, 1});
    shape(*lamp, "arm", engine::ShapeKind::Box, {1.6f, 0.12f, 0.12f}, {-side * 0.8f, 6.0f, 0}, {0.3f, 0.3f, 0.32f, 1});
    engine::Object* halo = lamp->createChild("lamp_halo");
    halo->transform.localPosition = {-side * 1.5f, 5.9f, 0};
    auto& glow = halo->addComponent<engine::MeshShape>();
    glow.kind = engine::ShapeKind::Box;
    glow.size = {0.9f, 0.25f, 0.9f};
    glow.color = {1.0f, 0.85f, 0.55f, 1.0f};
    glow.emissive = true;
    auto& light = halo->addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {1.0f, 0.85f, 0.6f};
    light.intensity = 1.5f;
    light.range = 14.0f;
}

// Trees, rocks or buildings beside the road; only kept at high quality.
void addDetail(engine::Object& tile, const LevelRecord& level, const TileRecord& t) {
    engine::Object* detail = tile.createChild("detail");
    // The tile must already have its LevelTile here, as the pointer is used unchecked; buildTile
    // adds it first.
    tile.getComponent<LevelTile>()->forHighQuality = detail;
    const int count = std::max(1, t.detail);
    for (int i = 0; i < count; ++i) {
        // Each prop stands in the middle of its equal share of the tile: length 40 with 4 props
        // gives z 5, 15, 25 and 35.
        const float z = t.length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // Varied without random numbers, so a tile looks the same each time it is built: the
        // heights run 3, 5, 7, 4, 6 and repeat, while the distance from the centre cycles through
        // 12.2, 15.2 and 18.2.
        const float height = 3.0f + static_cast<float>((i * 7) % 5);
        shape(*detail, "prop", engine::ShapeKind::Box, {3.0f, height, 3.0f},
              {side * (kRoadHalfWidth + 6.0f + static_cast<float>(i % 3) * 3.0f), height * 0.5f, z}, level.propColor);
    }
}

// An in-game advertising board beside the road: the advertising A/B test switches it.
void addAdvertisingBoard(engine::Object& tile, const TileRecord& t) {
    engine::Object* board = tile.createChild("anzu_placement");
    // On the left verge at x -9.2, halfway along the tile. The panel is thin in x and long in z,
    // so its broad side faces the road.
    board->transform.localPosition = {-(kRoadHalfWidth + 3.0f), 0.0f, t.length * 0.5f};
    shape(*board, "post", engine::ShapeKind::Box, {0.2f, 3.0f, 0.2f}, {0, 1.5f, 0}, {0.3f, 0.3f, 0.32f, 1});
    shape(*board, "board", engine::ShapeKind::Box, {0.2f, 2.0f, 4.0f}, {0, 4.0f, 0}, {0.92f, 0.92f, 0.88f, 1});
    // The target is the parent of post and panel, so both are switched together.
    tile.addComponent<AnzuActivator>().target.push_back(board);
}

// Builds one tile in its own frame, running from z 0 to its length, so that it can be placed by
// its start alone. The LevelTile is filled before any geometry because the verge and detail steps
// write into it. The tile is returned without being activated here.
engine::Object* buildTile(engine::World& world, engine::Object* parent, const LevelRecord& level, const TileRecord& t,
                          const std::string& path) {
    engine::Object* tile = world.createObject(t.name, parent, false);
    auto& lt = tile->addComponent<LevelTile>();
    lt.tileType = t.tileType;
    lt.repeat = t.repeat;
    lt.nextTileTypes = t.next;
    lt.resourcePath = path;
    // The ground lies beside the road, not under it: nothing is drawn twice there.
    constexpr float kVerge = kGroundHalfWidth - kRoadHalfWidth;
    for (float side : {-1.0f, 1.0f}) {
        // The top of the verge ends at -0.06 + 0.05 = -0.01, a little below the road surface at 0.
        auto& verge = shape(*tile, "ground", engine::ShapeKind::Box, {kVerge, 0.1f, t.length},
                            {side * (kRoadHalfWidth + kVerge * 0.5f), -0.06f, t.length * 0.5f}, level.groundColor);
        // Only the first verge, the left one, is recorded as the tile's ground.
        if (!lt.tileGround) lt.tileGround = &verge;
    }
    auto& road = shape(*tile, "road", engine::ShapeKind::Quad, {2 * kRoadHalfWidth, 1.0f, t.length},
                       {0, 0.0f, t.length * 0.5f}, level.roadColor);
    road.material = level.roadMaterial;
    // Edge lines and lane dashes lie 0.01 above the road, since surfaces at the same height would
    // flicker against each other.
    for (float side : {-1.0f, 1.0f})
        shape(*tile, "edge_line", engine::ShapeKind::Quad, {0.15f, 1.0f, t.length},
              {side * (kRoadHalfWidth - 0.3f), 0.01f, t.length * 0.5f}, level.markingColor);
    // Only whole dashes are laid: a tile of length 20 gets them at z 0 and 10, and one at 20 would
    // end at 23, past the tile.
    for (float x : kLaneLines)
        for (float z = 0; z + kDashLength <= t.length; z += kDashLength + kDashGap)
            shape(*tile, "lane_marking", engine::ShapeKind::Quad, {0.12f, 1.0f, kDashLength},
                  {x, 0.01f, z + kDashLength * 0.5f}, level.markingColor);
    // A spacing of zero means no lamps, and would also keep the loop below from ever advancing.
    // Length 60 with spacing 20 puts lamps at z 10, 30 and 50, on the right, left and right; the
    // half spacing at both ends keeps the distance even across such tiles.
    if (t.lampSpacing > 0) {
        int n = 0;
        for (float z = t.lampSpacing * 0.5f; z < t.length; z += t.lampSpacing, ++n)
            addLamp(*tile, z, n % 2 == 0 ? 1.0f : -1.0f);
    }
    if (t.detail > 0) addDetail(*tile, level, t);
    addAdvertisingBoard(*tile, t);
    return tile;
}

engine::AudioSource& source(engine::Object& parent, std::string name, std::string clip, bool loop) {
    auto& s = parent.createChild(std::move(name))->addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    return s;
}

void addSoundController(engine::World& world) {
    const SoundData::Run& sounds = SoundData::current().run;
    engine::Object* holder = world.createObject("SoundController", nullptr, false);
    auto& sc = holder->addComponent<SoundController>();
    // A path with no entry in the sound data gives an empty clip name instead of stopping the
    // scene.
    const auto engineClip = [](const char* path) { return SoundData::current().clipAt(path).value_or(""); };
    sc.audioCarEngine = &source(*holder, "engine", engineClip("Sounds/Car/default_off"), true);
    sc.audioCarEngineLoad = &source(*holder, "engine_load", engineClip("Sounds/Car/default_on"), true);
    sc.audioCarNitroStart = &source(*holder, "nitro_start", sounds.nitroStart, false);
    sc.audioCarNitroLoop = &source(*holder, "nitro_loop", sounds.nitroLoop, true);
    sc.audioCarNitroEnd = &source(*holder, "nitro_end", sounds.nitroEnd, false);
    sc.audioCarBrake = &source(*holder, "brake", sounds.brake, false);
    sc.audioWind = &source(*holder, "wind", sounds.wind, true);
    sc.audioMusic = &source(*holder, "music", "", true);
    sc.musicSounds = sounds.music;
    sc.pool = sounds.pools;
    // Switched on only now, so the controller never becomes active with sources or clips still
    // unset.
    holder->setActive(true);
}

void buildRunScene(engine::World& world, const LevelRecord& level, WeatherType weather) {
    world.setUpdateOrder(runUpdateOrder());
    // The run's screens are built when it starts; their layouts are read now, with the scene.
    engine::ui::preloadLayouts({"ui/in_game.json", "ui/run_controls.json", "ui/pause_screen.json", "ui/popup.json",
                                "ui/game_over.json", "ui/extra_life.json", "ui/store.json", "ui/settings.json",
                                "ui/racing.json", "ui/police.json", "ui/missions_bar.json"});
    // The weather type is used directly as an index, so the record needs an entry for each type,
    // in the order of the enum.
    const WeatherRecord& w = level.weather[static_cast<std::size_t>(weather)];
    engine::RenderSettings& render = engine::RenderSettings::current();
    render.ambientLight = w.ambient;
    render.ambientIntensity = 1.0f;

    // Every scene carries its own player data.
    world.createObject("DataController")->addComponent<DataController>();
    // The mission ladder lives across scenes; a run started on its own brings it.
    if (!MissionsManager::instance()) world.createObject("MissionsManager")->addComponent<MissionsManager>();

    engine::Object* sun = world.createObject("Sun");
    sun->transform.localEulerAngles = {50.0f, -30.0f, 0.0f};
    auto& light = sun->addComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = w.sunColor;
    light.intensity = w.sunIntensity;

    engine::Object* cam = world.createObject("Main Camera");
    cam->transform.localPosition = {0.0f, 3.0f, -6.0f};
    cam->transform.localEulerAngles = {10.0f, 0.0f, 0.0f};
    // The background takes the fog's colour, so the fogged distance blends into it.
    cam->addComponent<engine::Camera>().backgroundColor = w.data.fogColor;
    cam->addComponent<CameraSafeArea>();
    cam->addComponent<AnzuCamera>();
    // The race camera starts when the run switches it on with the bike in place.
    auto& raceCamera = cam->addComponent<CameraController>();
    raceCamera.setEnabled(false);
    // The lens groups become children of the camera and are handed to its controller, so both must
    // exist by now.
    addLensEffects(*cam, raceCamera);
    if (w.lightning) addLightning(world);

    // Keys and gamepad (joystick mode), the back button and the on-screen buttons.
    addRunControls(world, world.createObject("InputController")->addComponent<InputController>());

    auto& gc = world.createObject("GameController")->addComponent<GameController>();
    engine::Object* finish = world.createObject("FinishLine");
    // Starts far behind the camera, which looks along +z from z -6, so it is out of sight until it
    // is moved. Its height of 0.02 keeps it above the road markings.
    finish->transform.localPosition = {0.0f, 0.02f, -3000.0f};
    shape(*finish, "line", engine::ShapeKind::Quad, {2 * kRoadHalfWidth, 1.0f, 1.5f}, {0, 0, 0}, {1, 1, 1, 1});
    gc.finishLine = finish;

    addSoundController(world);
    // Shown when the run leaves for the menu; the run hides it once the bike is ready.
    LoadingController::create(world);

    // Kept inactive until its settings, tiles and props are in place, so that the controller
    // starts with a finished set of children.
    engine::Object* levelObject = world.createObject("Level", nullptr, false);
    auto& lc = levelObject->addComponent<LevelController>();
    lc.weatherData = w.data;
    lc.roadCurve = level.roadCurve;
    lc.roadMaterial.name = level.roadMaterial;
    // Must be composed exactly as in registerLevel, or the tiles below would not be found.
    const std::string prefix = "Tiles/" + lower(enumName(level.level)) + "/";
    // The record order is kept because next-tile numbers are positions in the tile list, with 0 as
    // the start tile.
    for (const TileRecord& t : level.tiles) engine::Resources::instantiate(prefix + t.name, levelObject);
    addProps(*levelObject, level.props, weather);
    levelObject->setActive(true);
}

}  // namespace

// Registration names the scenes through this function too, so names built here match the
// registered ones.
std::string runSceneName(LevelType level, WeatherType weather) {
    return lower(enumName(level)) + "_" + lower(enumName(weather));
}

void registerLevel(const LevelRecord& level) {
    // The factories run long after the caller's record is gone, so they share ownership of one
    // copy.
    auto shared = std::make_shared<const LevelRecord>(level);
    const std::string prefix = "Tiles/" + lower(enumName(level.level)) + "/";
    for (std::size_t i = 0; i < level.tiles.size(); ++i) {
        const std::string path = prefix + level.tiles[i].name;
        // Index and path are captured by value, since both change or end with each turn of the
        // loop.
        engine::Resources::add(path, [shared, i, path](engine::World& world, engine::Object* parent) {
            return buildTile(world, parent, *shared, shared->tiles[i], path);
        });
    }
    for (WeatherType w : enumValues<WeatherType>())
        engine::Scenes::add(runSceneName(level.level, w),
                            [shared, w](engine::World& world) { buildRunScene(world, *shared, w); });
}

void loadRunContent() {
    // Sounds come first: scene building reads them through SoundData::current().
    SoundData::setCurrent(SoundData::load("sounds.json"));
    registerWeatherEffects();
    registerPropTemplates();
    for (LevelType l : enumValues<LevelType>()) {
        const std::string file = "levels/" + lower(enumName(l)) + ".json";
        const LevelRecord level = LevelRecord::load(file);
        // The level named inside the file decides the paths and scene names, so a winter.json that
        // said Village would register over the Village entries. Levels handled before a failure
        // stay registered.
        if (level.level != l)
            throw engine::data::ContentError(engine::data::displayName(file) + ": level: expected '" + enumName(l) +
                                             "'");
        registerLevel(level);
    }
}
