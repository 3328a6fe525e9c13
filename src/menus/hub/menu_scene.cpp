/*
 * Registers the menu scene under its name and, when the scene is built, fills an empty world with
 * everything the menu needs. The data and game controllers come first, then sound and camera, then
 * the hub, and last the screens and dialogs. The hub has to exist before the parts that hang on
 * its container. After that the screens are not wired to each other here: the hub's buttons find
 * them through their instance() calls.
 */
#include "menus/hub/menu_scene.h"

#include "career/map/gangs_controller.h"
#include "career/map/map_controller.h"
#include "career/missions/missions_controller.h"
#include "career/missions_manager.h"
#include "career/rewards/daily_bonus_controller.h"
#include "career/rewards/daily_login_bonus_controller.h"
#include "career/rewards/daily_races_controller.h"
#include "career/rewards/mini_game_controller.h"
#include "career/store/free_car_popup_controller.h"
#include "career/store/promotion_controller.h"
#include "career/store/starter_pack_controller.h"
#include "career/store_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/menu_sound_controller.h"
#include "core/racing_controller.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/ui/layout.h"
#include "menus/dialogs/exit_controller.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/dialogs/profile_editor_controller.h"
#include "menus/dialogs/settings_controller.h"
#include "menus/dialogs/share_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/garage/multi_player_render_camera.h"
#include "menus/hub/main_menu_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/launch/customize_ui_controller.h"
#include "menus/launch/free_ride_controller.h"
#include "menus/launch/police_controller.h"
#include "menus/widgets/highlight_controller.h"
#include "menus/widgets/safe_area.h"
#include "online/lobby/online_races_controller.h"
#include "online/multiplayer_connection.h"
#include "services/facades/play_center_controller.h"

// The catalogue is captured by reference and used each time the scene is built, so it must outlive
// the registration.
void registerMenuScene(const RaceCatalogue& catalogue) {
    engine::Scenes::add(kMenuSceneName, [&catalogue](engine::World& world) { buildMenuScene(world, catalogue); });
}

// Expects a world that does not hold these objects yet, since it creates every one without looking
// for an existing one.
void buildMenuScene(engine::World& world, const RaceCatalogue& catalogue) {
    // Has to be a named variable: it lives until the function returns and so spans all the create
    // calls below. A temporary would be gone before the first of them.
    const engine::ui::LayoutsParsedOnce sharedFrames;  // most screens stand on ui/menu_screen.json
    // Comes first because other controllers look it up through instance() and fall back to having
    // no data when it is null.
    world.createObject("DataController")->addComponent<DataController>();
    world.createObject("MissionsManager")->addComponent<MissionsManager>();
    world.createObject("ApplicationController")->addComponent<ApplicationController>();
    // Created inactive, so the catalogue is in place before the component becomes active. Creating
    // it active would let it start without one.
    engine::Object* racing = world.createObject("RacingController", nullptr, false);
    racing->addComponent<RacingController>().setCatalogue(catalogue);
    racing->setActive(true);
    world.createObject("MultiplayerConnection")->addComponent<MultiplayerConnection>();

    addMenuSoundController(world);
    engine::Object* cam = world.createObject("Main Camera");
    cam->addComponent<engine::Camera>().backgroundColor = {0.09f, 0.2f, 0.3f, 1.0f};
    cam->addComponent<CameraSafeArea>();

    // The reference is kept because the next steps need the container from the hub's layout. Both
    // uses check it for null, so without a container the scene is still built, just without the
    // main menu part and the bar's link to it.
    MenuController& menu = MenuController::create(world);
    if (menu.containerGO) MainMenuController::attach(*menu.containerGO);
    SharedMenusController& bar = SharedMenusController::create(world);
    // Looks up the mode list inside the hub's container, so the bar can only be linked after the
    // hub has been created.
    if (menu.containerGO) bar.mainMenu = menu.containerGO->find("modes");

    // Every screen is created once, up front, and its reference is dropped. Handlers such as
    // OnButtonDailyRacesClicked fetch the instance and skip a null one, so a screen left out of
    // this list shows up as a button that clicks but opens nothing.
    StoreController::create(world);
    GarageController::create(world);
    MultiPlayerRenderCamera::create(world);
    MapController::create(world);
    GangsController::create(world);
    FreeRideController::create(world);
    PoliceController::create(world);
    OnlineRacesController::create(world);
    MissionsController::create(world);
    CustomizeUIController::create(world);
    DailyRacesController::create(world);
    DailyBonusController::create(world);
    DailyLoginBonusController::create(world);
    MiniGameController::create(world);
    StarterPackController::create(world);
    PromotionController::create(world);
    FreeCarPopupController::create(world);
    PlayCenterController::create(world);
    SettingsController::create(world);
    ProfileEditorController::create(world);
    ExitController::create(world);
    ShareController::create(world);
    HighlightController::create(world);
    TrainerController::create(world);
    LoadingController::create(world);
    PopupController::create(world);
}
