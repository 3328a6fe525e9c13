// The garage as the menu scene builds it: the showroom's set below the menu's view (turntable,
// floor, lamps, the orbit camera) and the interface of data/ui/garage.json wired to the
// controller.
#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage_controller.h"
#include "menus/widgets/safe_area.h"
#include "riding/garage_camera_controller.h"

namespace {

// Out of the menu camera's view, so only the showroom camera sees the set.
constexpr glm::vec3 kShowroomAt{0, -250, 0};

// The position is relative to the parent, so a box placed on the turntable moves and turns with
// it.
engine::Object* box(engine::World& world, engine::Object* parent, std::string name, glm::vec3 at, glm::vec3 size,
                    glm::vec4 color) {
    engine::Object* o = world.createObject(std::move(name), parent);
    o->transform.localPosition = at;
    auto& shape = o->addComponent<engine::MeshShape>();
    shape.size = size;
    shape.color = color;
    return o;
}

void lamp(engine::World& world, engine::Object* parent, glm::vec3 at, float intensity) {
    engine::Object* o = world.createObject("lamp", parent);
    o->transform.localPosition = at;
    auto& light = o->addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.range = 16;
    light.intensity = intensity;
    light.color = {1, 0.96f, 0.9f};
}

// Everything but the camera hangs below one object at kShowroomAt, so the whole set can be moved
// by that one value. The bike's container and the camera's target are children of the turntable
// and follow it.
void buildSet(engine::World& world, GarageController& garage) {
    engine::Object* set = world.createObject("Showroom");
    set->transform.localPosition = kShowroomAt;
    box(world, set, "floor", {0, -0.06f, 0}, {40, 0.1f, 40}, {0.2f, 0.22f, 0.25f, 1});
    box(world, set, "wall", {0, 4, 9}, {40, 8.2f, 0.2f}, {0.14f, 0.16f, 0.19f, 1});
    engine::Object* turntable = box(world, set, "turntable", {0, 0, 0}, {4.2f, 0.08f, 4.2f}, {0.45f, 0.47f, 0.5f, 1});
    garage.carContainer = world.createObject("carContainer", turntable);
    // Half of the turntable's height of 0.08, which puts the bike on its upper face.
    garage.carContainer->transform.localPosition = {0, 0.04f, 0};
    engine::Object* lookAt = world.createObject("lookAt", turntable);  // the bike's middle
    lookAt->transform.localPosition = {0, 0.35f, 0};
    lamp(world, set, {2.5f, 4.5f, -2.5f}, 1.3f);
    lamp(world, set, {-3, 3.5f, 1}, 0.7f);

    // Created without a parent, so its angles are not affected by the set. Its place comes from
    // the orbit controller's target and distance, which is why no position is given here.
    engine::Object* cam = world.createObject("showroomCamera", nullptr, false);
    cam->transform.localEulerAngles = {10, 215, 0};
    auto& camera = cam->addComponent<engine::Camera>();
    camera.depth = 10;
    camera.fieldOfView = 40;
    camera.farClip = 60;
    camera.backgroundColor = {0.08f, 0.1f, 0.13f, 1};
    cam->addComponent<CameraSafeArea>();
    auto& orbit = cam->addComponent<GarageCameraController>();
    orbit.target = &lookAt->transform;
    // Both distances start equal, so there is no zoom still to catch up when the garage opens. The
    // value lies between the limits of 3.2 and 8.
    orbit.distance = orbit.targetDistance = 4.8f;
    orbit.minDistance = 3.2f;
    orbit.maxDistance = 8;
    orbit.cursorSpeed = {0.6f, 0.4f, 1};
    orbit.dampening = {3, 3};
    // Switched on once and straight off again after every field is set, so anything tied to the
    // first activation sees a complete camera. It ends inactive and is handed to the garage, which
    // decides when to show it.
    cam->setActive(true);
    cam->setActive(false);
    garage.showroomCamera = cam;
}

template <class T>
T* get(engine::Object& root, std::string_view path) {
    return engine::ui::get<T>(root, path);
}

void onClick(engine::Object& root, std::string_view path, std::function<void()> action) {
    if (auto* b = get<engine::ui::Button>(root, path)) b->onClick.add(std::move(action));
}

// Fills the controller's pointers from the layout and connects the buttons. The paths are plain
// strings that must match garage.json, so an object renamed there has to be renamed here too.
void wireInterface(engine::Object& root, GarageController& g) {
    // The layout must have a "container" object: it is dereferenced at once and the other lookups
    // start from it.
    engine::Object& c = *engine::ui::find(root, "container");
    g.containerGO = &c;
    g.container = &c;
    g.previousCarGO = engine::ui::find(c, "previousCar");
    g.nextCarGO = engine::ui::find(c, "nextCar");
    g.purchasePriceContainerGO = engine::ui::find(c, "purchasePriceContainer");
    g.purchasePrice = get<engine::ui::Text>(c, "purchasePriceContainer/purchasePrice");
    g.extraLifeSprite = get<engine::ui::Image>(c, "extraLife/extraLifeSprite");
    g.testDriveGO = engine::ui::find(c, "testDrive");
    g.testDriveText = get<engine::ui::Text>(c, "testDrive/testDriveText");
    g.nextButtonGO = engine::ui::find(c, "nextButton");
    g.buyButtonGO = engine::ui::find(c, "buyButton");
    g.upgradesButtonGO = engine::ui::find(c, "tabs/upgradesTab");
    g.shareIconGO = engine::ui::find(c, "shareIconGO");
    g.shareIcon = engine::ui::find(c, "shareIconGO/shareIcon");
    g.carProperties = engine::ui::find(c, "propertiesArea/carProperties");
    g.carPRValue = get<engine::ui::Text>(c, "propertiesArea/carProperties/carPR/carPRValue");

    // Holds the addresses of the controller's pointers, so a single loop can fill all five
    // statistics.
    struct StatRow {
        std::string_view key;
        engine::ui::RectTransform **bar, **upgraded;
        engine::ui::Text **value, **level, **price;
    };
    const std::array<StatRow, 5> rows{{
        {"MaxSpeed", &g.barMaxSpeed, &g.barMaxSpeedUpgrade, &g.barMaxSpeedValue, &g.upgradeMaxSpeedPercent,
         &g.upgradeMaxSpeedCoinLabel},
        {"Acceleration", &g.barAcceleration, &g.barAccelerationUpgrade, &g.barAccelerationValue,
         &g.upgradeAccelerationPercent, &g.upgradeAccelerationCoinLabel},
        {"Handling", &g.barHandling, &g.barHandlingUpgrade, &g.barHandlingValue, &g.upgradeHandlingPercent,
         &g.upgradeHandlingCoinLabel},
        {"Braking", &g.barBraking, &g.barBrakingUpgrade, &g.barBrakingValue, &g.upgradeBrakingPercent,
         &g.upgradeBrakingCoinLabel},
        {"Nitro", &g.barNitro, &g.barNitroUpgrade, &g.barNitroValue, &g.upgradeNitroPercent, &g.upgradeNitroCoinLabel},
    }};
    for (const StatRow& r : rows) {
        // For "Nitro" the bar is found at "propertiesArea/carProperties/rowNitro/back/barNitro",
        // while its value text sits directly in the row as "barNitroValue".
        const std::string row = "propertiesArea/carProperties/row" + std::string(r.key) + "/";
        const std::string bar = row + "back/bar" + std::string(r.key);
        *r.bar = get<engine::ui::RectTransform>(c, bar);
        *r.upgraded = get<engine::ui::RectTransform>(c, bar + "Upgrade");
        *r.value = get<engine::ui::Text>(c, row + "bar" + std::string(r.key) + "Value");
        // The same name appears twice: "rows/upgradeNitro" is the row, and its children start with
        // "upgradeNitro" followed by "Percent" or "CoinLabel".
        const std::string upgrade =
            "upgradesTabContainer/rows/upgrade" + std::string(r.key) + "/upgrade" + std::string(r.key);
        *r.level = get<engine::ui::Text>(c, upgrade + "Percent");
        *r.price = get<engine::ui::Text>(c, upgrade + "CoinLabel");
    }
    g.propertiesNitroGO = engine::ui::find(c, "propertiesArea/carProperties/rowNitro");
    g.upgradeNitroGO = engine::ui::find(c, "upgradesTabContainer/rows/upgradeNitro");

    const std::array<std::pair<GarageTab*, GarageTabType>, 4> tabs{{{&g.colorsTab, GarageTabType::Color},
                                                                    {&g.decalsTab, GarageTabType::Decal},
                                                                    {&g.upgradesTab, GarageTabType::Upgrades},
                                                                    {&g.tiresTab, GarageTabType::Tires}}};
    // Paired with the tabs above by position, so both arrays need the same order.
    const std::array<std::string_view, 4> names{"colorsTab", "decalsTab", "upgradesTab", "tiresTab"};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        GarageTab& tab = *tabs[i].first;
        const std::string name(names[i]);
        tab.type = tabs[i].second;
        tab.button = engine::ui::find(c, "tabs/" + name);
        tab.highlight = engine::ui::find(c, "tabs/" + name + "/highlight");
        tab.icon = get<engine::ui::Image>(c, "tabs/" + name + "/icon");
        // The "colorsTab" button opens "colorsTabContainer"; for the item tabs, buildItemList then
        // looks for "list/content" inside it.
        tab.container = engine::ui::find(c, name + "Container");
        // The button pointer is copied into the handler, as the loop's local names are gone by the
        // time of a click. It must be set before this line, since tabOf finds the tab by comparing
        // it.
        onClick(c, "tabs/" + name, [&g, button = tab.button] { g.tabClicked(button); });
    }

    onClick(c, "back", [&g] { g.buttonBackClicked(); });
    onClick(c, "previousCar", [&g] { g.buttonPreviousCarClicked(); });
    onClick(c, "nextCar", [&g] { g.buttonNextCarClicked(); });
    onClick(c, "buyButton", [&g] { g.buttonBuyClicked(); });
    onClick(c, "nextButton", [&g] { g.buttonNextClicked(); });
    for (std::string_view type : {"maxSpeed", "acceleration", "handling", "braking", "nitro"}) {
        std::string key(type);
        // Raises the first letter for the object's name, so "maxSpeed" finds "upgradeMaxSpeed".
        // The handler keeps the lower-case form because that is the key upgradeNamed expects; the
        // capitalised one would match no entry and be taken as nitro.
        key[0] = static_cast<char>(key[0] - 'a' + 'A');
        onClick(c, "upgradesTabContainer/rows/upgrade" + key,
                [&g, t = std::string(type)] { g.buttonUpgradeClicked(t); });
    }
    // The upgrades tab is left out because it has fixed rows and no item list.
    for (std::string_view list : {"colorsTabContainer/list", "decalsTabContainer/list", "tiresTabContainer/list"})
        if (auto* scroll = get<engine::ui::ScrollView>(c, list)) {
            scroll->dragStarted.add([&g] { g.scrollerDragStarted(); });
            scroll->dragFinished.add([&g] { g.scrollerDragFinished(); });
        }
}

}  // namespace

// The root stays inactive while the component is added and wired, so the controller becomes active
// with its pointers and camera in place. At the end the root is active but its container is
// hidden: the controller exists from the start and the interface appears when the garage is
// opened.
GarageController& GarageController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/garage.json");
    root->setActive(false);
    auto& garage = root->addComponent<GarageController>();
    buildSet(world, garage);
    wireInterface(*root, garage);
    if (garage.containerGO) garage.containerGO->setActive(false);
    root->setActive(true);
    return garage;
}
