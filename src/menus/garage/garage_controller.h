#pragma once
// The garage showroom (screen CARSELECT): one catalogue bike at a time on the turntable, the
// carousel through the whole catalogue, buying bikes, the five upgrades, and the paint, decal
// and tyre tabs. A purchase writes the ownership and the coin change in one store transaction.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "menus/garage/garage_tab.h"
#include "menus/garage_item.h"
#include "menus/widgets/menu_screen.h"

namespace engine {
class World;
namespace ui {
struct Image;
struct Text;
struct RectTransform;
}  // namespace ui
}  // namespace engine
class CarController;
class CarData;

class GarageController : public MenuScreen<GarageController> {
public:
    // ---- Scene references
    engine::Object* containerGO = nullptr;
    engine::Object* showroomCamera = nullptr;
    std::string showroomReflection = "showroom_reflection";
    engine::Object* nextCarGO = nullptr;
    engine::Object* previousCarGO = nullptr;
    engine::Object* purchasePriceContainerGO = nullptr;
    engine::ui::Text* purchasePrice = nullptr;
    engine::ui::Image* extraLifeSprite = nullptr;
    engine::Object* testDriveGO = nullptr;
    engine::ui::Text* testDriveText = nullptr;
    engine::Object* nextButtonGO = nullptr;
    engine::Object* buyButtonGO = nullptr;
    engine::Object* upgradesButtonGO = nullptr;
    engine::Object* carContainer = nullptr;
    engine::Object* carProperties = nullptr;
    engine::ui::RectTransform *barMaxSpeed = nullptr, *barAcceleration = nullptr, *barHandling = nullptr,
                              *barBraking = nullptr, *barNitro = nullptr;
    engine::ui::RectTransform *barMaxSpeedUpgrade = nullptr, *barAccelerationUpgrade = nullptr,
                              *barHandlingUpgrade = nullptr, *barBrakingUpgrade = nullptr, *barNitroUpgrade = nullptr;
    engine::ui::Text *barMaxSpeedValue = nullptr, *barAccelerationValue = nullptr, *barHandlingValue = nullptr,
                     *barBrakingValue = nullptr, *barNitroValue = nullptr;
    engine::ui::Text* carPRValue = nullptr;
    engine::ui::Text *upgradeMaxSpeedCoinLabel = nullptr, *upgradeAccelerationCoinLabel = nullptr,
                     *upgradeHandlingCoinLabel = nullptr, *upgradeBrakingCoinLabel = nullptr,
                     *upgradeNitroCoinLabel = nullptr;
    engine::ui::Text *upgradeMaxSpeedPercent = nullptr, *upgradeAccelerationPercent = nullptr,
                     *upgradeHandlingPercent = nullptr, *upgradeBrakingPercent = nullptr,
                     *upgradeNitroPercent = nullptr;
    engine::Object* upgradeNitroGO = nullptr;
    engine::Object* propertiesNitroGO = nullptr;
    engine::Object* shareIconGO = nullptr;
    engine::Object* shareIcon = nullptr;
    GarageTab colorsTab, decalsTab, upgradesTab, tiresTab;
    glm::vec4 selectedTabColor{1, 0.77f, 0, 1};
    glm::vec4 normalTabColor{1, 1, 1, 1};

    // ---- Run-time state
    int currentCarIndex = 0;
    int lastSelectedUsableCarIndex = 0;
    engine::Object* currentCarGO = nullptr;
    CarController* currentCar = nullptr;
    GarageItem* currentGarageItem = nullptr;  // an option of the shown bike, tried on and not owned
    CarColor lastSelectedUsableColor;
    CarDecal lastSelectedUsableDecal;
    CarTire lastSelectedUsableTires;
    double garageEnterTime = 0;
    static inline bool isScrollerDragging = false;

    static inline engine::Event<bool> bottomMenuExpanded;

    // ---- Called by the menu and the tabs
    void display();
    void hide();
    void displayCarModel(const std::string& model);
    void buttonCancelClicked();
    void activatePurchaseBar(GarageItem* item);  // nullptr = the bike on show
    void disablePurchaseBar();
    void deactivateAllTabs();
    void currentCarChanged(const std::string& carModel = {});

    // ---- Bound to the showroom's controls
    void buttonNextCarClicked();
    void buttonPreviousCarClicked();
    void buttonBuyClicked();
    void buttonNextClicked();
    void buttonBackClicked();  // back to the screen before, dropping what is unbought
    void buttonUpgradeClicked(const std::string& upgradeType);
    void scrollerDragStarted() { isScrollerDragging = true; }
    void scrollerDragFinished() { isScrollerDragging = false; }
    void tireDragStarted() { isScrollerDragging = true; }
    void tireDragFinished() { isScrollerDragging = false; }

    // ---- The tabs and their items (garage_customisation.cpp)
    void tabClicked(engine::Object* go);
    void setCarColor(const CarColor& color);
    void setCarDecal(const CarDecal& decal);
    void setCarTire(const CarTire& tire);
    CarColor* getCarColorByGameObject(const engine::Object* go);
    CarDecal* getCarDecalByGameObject(const engine::Object* go);
    CarTire* getCarTireByGameObject(const engine::Object* go);

    void displaySelectedCar();
    void updateCarStats();
    void updateCarUpgrades();
    void displayInsufficentCreditsForUpgradeMessage(int coinsNeeded);

    // The catalogue record of the bike on show, or nullptr for an empty catalogue.
    const CarData* currentCarData() const;
    // The options of the bike on show, numbered; the item buttons point into these.
    std::vector<CarColor> colors;
    std::vector<CarDecal> decals;
    std::vector<CarTire> tires;

    // Builds the showroom's set (turntable, lights, camera) and data/ui/garage.json.
    static GarageController& create(engine::World& world);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool carOwned() const;
    // One bike on (1) or back (-1), round the end of the catalogue.
    void stepCarousel(int step);
    static void openCoinStore(int coinsNeeded);
    void showShortageMessage(const std::string& messageTerm, int coinsNeeded);
    bool buyCar(const CarData& car);
    bool buyItem(const CarData& car, GarageItem& item);
    GarageTab* tabOf(const engine::Object* button);
    void openTab(GarageTab& tab);
    void closeTab(GarageTab& tab);
    void buildItemList(GarageTab& tab);
    void clearItemLists();
    void itemClicked(GarageItem& item);
    // The trainer's steps: on opening, on the upgrades tab, and on an upgrade (before coins are checked).
    void showTrainerOnDisplay();
    void showTrainerOnUpgradesTab();
    void showUpgradeTrainer(const std::string& upgradeType);
    engine::Task FlowBuyTutorial();
    engine::Task FlowVehicleBought();

    engine::Subscription carChangedSubscription_;
};
