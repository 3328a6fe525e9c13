/*
 * Runs the main menu as a small state machine over the shared menuState. A change hides the screen
 * of the old state, stores the new state and displays its screen, so hiding must come before the
 * state is changed. The home screen is made of this controller's own objects, while the other
 * screens belong to controllers reached through their instance() and skipped when absent. The
 * first frame picks the opening screen from the player's profile and from forwarding flags set in
 * ApplicationController. create() builds the whole menu from its layout and connects the buttons
 * to their handlers.
 */
#include "menus/hub/menu_controller.h"

#include <spdlog/spdlog.h>

#include "career/map/gangs_controller.h"
#include "career/map/map_controller.h"
#include "career/missions/missions_controller.h"
#include "career/store/promotion_controller.h"
#include "career/store_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/audio_source.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/launch/free_ride_controller.h"
#include "menus/launch/police_controller.h"
#include "menus/widgets/get_child.h"
#include "menus/widgets/menu_screen.h"
#include "online/lobby/online_races_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/road_camera_controller.h"
#include "services/facades/manager_ads.h"

namespace {
constexpr std::string_view kLoadingKey = "Loading";

void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// These two spare the switches below a null check per screen: a screen that does not exist is
// passed over without an error.
template <class Screen>
void hideScreen() {
    if (Screen* s = Screen::instance()) s->hide();
}
template <class Screen>
void displayScreen() {
    if (Screen* s = Screen::instance()) s->display();
}
}  // namespace

// Searches the world when nothing is cached, so callers can reach the menu before its awake(). The
// result may be null, which the static methods below allow for.
MenuController* MenuController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<MenuController>(true);
    return _instance;
}

// The state is static and outlives the menu object, so a newly built menu has to set it back to
// the home screen itself.
void MenuController::awake() {
    _instance = this;
    menuState = prevMenuState = MenuState::PLAYNOWSCREEN;
    // Has to be read before start(), which can run the logo animation through the home screen.
    if (logoRect) logoRectPos = logoRect->anchoredPosition;
    engine::AudioSource::listenerVolume() = 1.0f;
    engine::KeyValueStore& prefs = engine::KeyValueStore::current();
    // Clears a leftover loading mark, and writes to the store just when the mark is set.
    if (prefs.getInt(kLoadingKey, 0) == 1) prefs.setInt(kLoadingKey, 0);
}

// Clears the pointer just if it is still this menu, so a successor that has already registered
// keeps its place.
void MenuController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

// The three handlers capture this, so they are held just while the menu is enabled; onDisable()
// drops them by assigning empty subscriptions. A change that happens in between is not seen here,
// and displayHomeScreen() refreshes the offer icon and ticket badge itself.
void MenuController::onEnable() {
    ticketsSubscription_ = DataController::ticketsChanged.subscribe([this] { displayFreeTicketBadge(); });
    offersSubscription_ = StoreController::offersChanged.subscribe([this] { displayNextOfferIcon(); });
    bonusGameSubscription_ = ApplicationController::bonusGameRequested.subscribe([this] { buttonBonusGameClicked(); });
}

void MenuController::onDisable() {
    ticketsSubscription_ = {};
    offersSubscription_ = {};
    bonusGameSubscription_ = {};
}

void MenuController::start() { firstFrame(); }

// The escape key does the same as the back button, whichever screen is showing.
void MenuController::update() {
    if (engine::Input::getKeyDown("escape")) buttonBackClicked();
}

// ---- Screen switching

void MenuController::hideActiveScreen() {
    MenuController* self = instance();
    // Works from menuState, so it must run while that still names the screen being left. States
    // without a case hide nothing.
    switch (menuState) {
        case MenuState::PLAYNOWSCREEN:
            // The home screen consists of this menu's own objects, so without a menu there is
            // nothing to hide. The other screens, apart from the online panels, can be hidden
            // without it.
            if (!self) return;
            for (engine::Object* o : {self->containerGO, self->logoGO, self->miniGameIconGO, self->watchAndEarnGO,
                                      self->starterPackIconGO, self->dailyLoginRewardButton})
                setActive(o, false);
            if (self->roadCameraController) self->roadCameraController->HideMoto();
            // The bike is hidden before its camera object goes off; displayHomeScreen() turns the
            // camera on first and shows the bike after it.
            setActive(self->roadCam, false);
            if (SharedMenusController* bar = SharedMenusController::instance()) bar->HideMainMenu();
            return;
        case MenuState::CARSELECT: return hideScreen<GarageController>();
        case MenuState::MODESELECT: return hideScreen<MapController>();
        case MenuState::GANGS_MENU: return hideScreen<GangsController>();
        case MenuState::FREERIDE_MENU: return hideScreen<FreeRideController>();
        case MenuState::ONLINE_RACES_MENU:
            // The lobby is hidden even without a menu. The rest undoes displayActiveScreen(): the
            // online panel and search button go off and the settings button, which was hidden for
            // the lobby, comes back.
            hideScreen<OnlineRacesController>();
            if (!self) return;
            setActive(self->onlinePanelGO, false);
            setActive(self->searchOpponentButtonGO, false);
            setActive(self->settingsButtonGO, true);
            return;
        case MenuState::POLICE_MODE_MENU: return hideScreen<PoliceController>();
        case MenuState::MISSIONS_MENU: return hideScreen<MissionsController>();
        default: return;
    }
}

// Shows the screen that menuState names and hides nothing of the previous one beyond a few shared
// objects. Callers go through hideActiveScreen() first.
void MenuController::displayActiveScreen() {
    MenuController* self = instance();
    if (!self) return;
    spdlog::info("menu: {}", enumName(menuState));
    switch (menuState) {
        case MenuState::PLAYNOWSCREEN: return self->displayHomeScreen();
        case MenuState::CARSELECT:
            displayScreen<GarageController>();
            // The garage and the map do without the home container, so it is switched off for
            // them.
            setActive(self->containerGO, false);
            return;
        case MenuState::MODESELECT:
            // Called directly and not through displayScreen(), because the map's display takes an
            // argument. followForwardingFlag() passes its own value there.
            if (MapController* map = MapController::instance()) map->display(true);
            setActive(self->containerGO, false);
            return;
        case MenuState::GANGS_MENU:
            displayScreen<GangsController>();
            // Leaving the home screen switched the container off, so the screens shown together
            // with it have to switch it on again.
            setActive(self->containerGO, true);
            return;
        case MenuState::FREERIDE_MENU:
            displayScreen<FreeRideController>();
            setActive(self->containerGO, true);
            return;
        case MenuState::ONLINE_RACES_MENU:
            setActive(self->containerGO, true);
            setActive(self->searchOpponentButtonGO, true);
            // The offer icon and settings button live inside the container, so they are turned off
            // separately once it is on.
            setActive(self->gameOfferIconGO, false);
            setActive(self->settingsButtonGO, false);
            displayScreen<OnlineRacesController>();
            return;
        case MenuState::POLICE_MODE_MENU:
            displayScreen<PoliceController>();
            setActive(self->containerGO, true);
            return;
        case MenuState::MISSIONS_MENU:
            displayScreen<MissionsController>();
            setActive(self->containerGO, true);
            return;
        default: return;
    }
}

// Rebuilds the home screen from current data on each visit, so remote settings and offers that
// changed in the meantime take effect. It also starts a pending startup action, so queued popups
// can follow as the player returns here.
void MenuController::displayHomeScreen() {
    displayNextOfferIcon();
    setActive(containerGO, true);
    setActive(miniGameIconGO, true);
    const SyncedData& remote = ApplicationController::currentSyncedData();
    setActive(watchAndEarnGO, remote.isWatchAndEarnEnable);
    // The reward text is refreshed just when the icon is enabled; a hidden icon keeps its old
    // number.
    if (remote.isWatchAndEarnEnable && watchAndEarnReward)
        watchAndEarnReward->text = std::to_string(remote.watchAndEarnReward);
    displayStarterPackIcon();
    setActive(dailyLoginRewardButton, true);
    showMainMenuUI();
    executeNextStartupAction();
    displayFreeTicketBadge();
    setActive(roadCam, true);
    if (roadCameraController) roadCameraController->ShowMoto();
    // An animation from an earlier visit may still be running. It is stopped first so that two do
    // not move the logo at once, and the callback resets the handle when the new one finishes.
    stopLogoAnimation();
    playNowAnimationEnumerator =
        startTask(logoAnimation(0.4f, -52.0f, 0.0f, 1.0f, [this] { playNowAnimationEnumerator.reset(); }));
    if (SharedMenusController* bar = SharedMenusController::instance()) bar->DisplayMainMenu();
}

// The order matters: hiding reads the old state, the old state is saved as the previous one, and
// displaying reads the new state. Going from home to CARSELECT hides the home objects, leaves
// prevMenuState at PLAYNOWSCREEN and opens the garage. Passing the current state hides and shows
// the same screen again and makes both states equal.
void MenuController::switchTo(MenuState state) {
    hideActiveScreen();
    prevMenuState = menuState;
    menuState = state;
    displayActiveScreen();
}

// ---- First frame

void MenuController::firstFrame() {
    ManagerAds::Init();
    setActive(buttonSocialService, false);
    MenuSoundController::startMenuMusic();
    DataController* data = DataController::instance();
    // The sound volume can be applied just when both the sound controller and the saved data
    // exist.
    if (MenuSoundController* sound = MenuSoundController::instance(); sound && data)
        sound->sfxVolumeChanged(data->sfxVolume());
    // A missing name comes first, then a missing bike choice, which starts the Scenario training.
    // In both cases followForwardingFlag() is not called, so its flags stay set. Without player
    // data the forwarding is followed directly.
    if (data && data->playerName().empty())
        buttonProfileClicked();
    else if (data && data->lastSelectedCarModel().empty())
        TrainerController::display(TrainingTypes::Scenario, nullptr, 60, true, 0);
    else
        followForwardingFlag();
    // Cleared here for all three branches, because followForwardingFlag() reads this flag but does
    // not reset it.
    ApplicationController::shouldForwardToRooms = false;
}

// Follows one request, in the order garage, map or races, multiplayer, store, rooms, and clears
// its flag so that the next menu does not repeat it. A lower request set at the same time keeps
// its flag. menuState is assigned directly and not through switchTo(), so prevMenuState keeps the
// home screen that awake() stored.
void MenuController::followForwardingFlag() {
    using App = ApplicationController;
    if (App::shouldForwardToGarage) {
        hideActiveScreen();
        menuState = MenuState::CARSELECT;
        displayActiveScreen();
        App::shouldForwardToGarage = false;
    } else if (App::shouldForwardToMap || App::shouldForwardToRaces) {
        // Both flags open the map; its argument is true if races were asked for and false for the
        // plain map. They are cleared together, so one cannot trigger a second visit.
        hideActiveScreen();
        menuState = MenuState::MODESELECT;
        if (MapController* map = MapController::instance()) map->display(App::shouldForwardToRaces);
        App::shouldForwardToMap = App::shouldForwardToRaces = false;
    } else if (App::shouldForwardToMultiplayer) {
        hideActiveScreen();
        // Displaying the online state hides the offer and settings icons by itself, but the rate
        // and like icons are hidden just here.
        for (engine::Object* o : {gameOfferIconGO, settingsButtonGO, rateIconGO, likeIconGO}) setActive(o, false);
        menuState = MenuState::ONLINE_RACES_MENU;
        displayActiveScreen();
        App::shouldForwardToMultiplayer = false;
    } else if (App::shouldForwardToStore) {
        // The state becomes home, but displayHomeScreen() is not run on this path; the store is
        // opened directly.
        menuState = MenuState::PLAYNOWSCREEN;
        if (StoreController* store = StoreController::instance()) store->display(StoreTypes::Coin);
        App::shouldForwardToStore = false;
    } else if (App::shouldForwardToRooms && MultiplayerConnection::isConnected) {
        // The online lobby keeps its rooms.
    } else {
        menuState = MenuState::PLAYNOWSCREEN;
        displayActiveScreen();
        checkNewVersion();
        warnIfProfileNotSaved();
        // The popup is queued, not shown at once, so it takes its turn among the startup actions.
        // The instance is looked up when the action runs, as the controller may be gone by then.
        if (PromotionController::hasPromotion())
            startupActions.emplace_back([] {
                if (PromotionController* p = PromotionController::instance()) p->display();
            });
        // More than 15, so the highlights are checked from the 16th counted launch on.
        if (DataController::launchCount() > 15) checkHighlights();
        // displayHomeScreen() already made this call once, before the promotion was queued, so it
        // is repeated now that the promotion is in the list.
        executeNextStartupAction();
        checkIfReviewShouldBeAsked();
        checkIfDailyLoginBonusShouldBeDisplayed();
    }
}

// The root stays inactive until every field is filled, and activating it at the end is what lets
// awake() and onEnable() see a complete menu. Lookups may give null, which the users of these
// fields check. Without a container the menu is still returned, but with no home objects and no
// button handlers.
MenuController& MenuController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/main_menu.json", nullptr);
    root->setActive(false);  // awake reads the logo's place
    auto& menu = root->addComponent<MenuController>();
    menu.roadCam = GetChild::Object(*root, "roadCam");
    if (menu.roadCam) menu.roadCameraController = &menu.roadCam->addComponent<RoadCameraController>();
    engine::Object* c = GetChild::Object(*root, "container");
    if (c) {
        menu.containerGO = c;
        menu.logoGO = GetChild::Object(*c, "logo");
        if (menu.logoGO) {
            menu.logoGroup = menu.logoGO->getComponent<engine::ui::CanvasGroup>();
            menu.logoRect = menu.logoGO->getComponent<engine::ui::RectTransform>();
        }
        menu.miniGameIconGO = GetChild::Object(*c, "icons/miniGame");
        menu.freeTicketGO = GetChild::Object(*c, "icons/miniGame", "freeTicket");
        menu.dailyLoginRewardButton = GetChild::Object(*c, "icons/dailyLogin");
        menu.watchAndEarnGO = GetChild::Object(*c, "icons/watchAndEarn");
        menu.watchAndEarnReward = GetChild::Text(*c, "icons/watchAndEarn", "reward");
        menu.starterPackIconGO = GetChild::Object(*c, "icons/starterPack");
        menu.gameOfferIconGO = GetChild::Object(*c, "offers/gameOffer");
        menu.gameOfferImageGO = GetChild::Image(*c, "offers/gameOffer", "picture");
        menu.gameOfferCoinsLabel = GetChild::Text(*c, "offers/gameOffer", "coins/label");
        menu.rateIconGO = GetChild::Object(*c, "offers/rate");
        menu.rateIconCoinsGO = GetChild::Object(*c, "offers/rate", "coins");
        menu.rateIconCoinsLabel = GetChild::Text(*c, "offers/rate", "coins/label");
        menu.likeIconGO = GetChild::Object(*c, "offers/like");
        menu.likeIconCoinsGO = GetChild::Object(*c, "offers/like", "coins");
        menu.likeIconCoinsLabel = GetChild::Text(*c, "offers/like", "coins/label");
        menu.onlinePanelGO = GetChild::Object(*c, "onlinePanel");
        menu.searchOpponentButtonGO = GetChild::Object(*c, "searchOpponent");
        menu.settingsButtonGO = GetChild::Object(*c, "settings");
        menu.garageButtonGO = GetChild::Object(*c, "garage");
        menu.buttonSocialService = GetChild::Object(*c, "social");
        menu.backButtonGO = GetChild::Object(*c, "back");
        // The same object as dailyLoginRewardButton, taken here for its image.
        menu.questsIcon = GetChild::Image(*c, "icons/dailyLogin");
        // Paths are relative to the container and must match the layout. Adding a button takes a
        // new row here and a handler without arguments or result.
        const std::pair<const char*, void (MenuController::*)()> buttons[] = {
            {"play", &MenuController::buttonPlaynowClicked},
            {"garage", &MenuController::buttonGarageClicked},
            {"profile", &MenuController::buttonProfileClicked},
            {"settings", &MenuController::buttonSettingsClicked},
            {"social", &MenuController::buttonPlayCenterClicked},
            {"icons/miniGame", &MenuController::buttonBonusGameClicked},
            {"icons/dailyLogin", &MenuController::buttonDailyLoginRewardsClicked},
            {"icons/watchAndEarn", &MenuController::buttonWatchAndEarnClicked},
            {"icons/starterPack", &MenuController::buttonStarterPackClicked},
            {"offers/gameOffer", &MenuController::buttonGameOfferClicked},
            {"offers/rate", &MenuController::buttonRateUsClicked},
            {"offers/like", &MenuController::buttonLikeClicked},
            {"modes/BtnRaces", &MenuController::OnButtonGangsClicked},
            {"modes/BtnMissions", &MenuController::OnButtonMissionsClicked},
            {"modes/BtnPolice", &MenuController::OnButtonPoliceClicked},
            {"modes/BtnFreeRide", &MenuController::OnButtonFreeRideClicked},
            {"modes/BtnOnlineRaces", &MenuController::OnButtonOnlineRacesClicked},
            {"modes/BtnDailyRaces", &MenuController::OnButtonDailyRacesClicked},
            {"modes/BtnCustomRace", &MenuController::OnButtonCustomRaceClicked},
        };
        // The handler pointer is copied into each callback because the table is local and ends
        // with this call. The menu is held by reference, which works as long as the component
        // lives as long as its buttons.
        for (const auto& [path, handler] : buttons)
            menu_screen::onClick(*c, path, [&menu, handler = handler] { (menu.*handler)(); });
    }
    root->setActive(true);
    return menu;
}

// Returns the static members to their starting values, as they survive the menu object. Clearing
// the review and save-warning marks lets both be raised again.
void MenuController::resetClassState() {
    menuState = prevMenuState = MenuState::PLAYNOWSCREEN;
    didAskForReview = didWarnProfileNotSaved = false;
    _instance = nullptr;
}
