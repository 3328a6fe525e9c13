// The home screen's buttons and the back key over every dialog and screen.
#include <array>
#include <utility>

#include "career/map/gangs_controller.h"
#include "career/map/map_controller.h"
#include "career/missions/missions_controller.h"
#include "career/rewards/daily_bonus_controller.h"
#include "career/rewards/daily_login_bonus_controller.h"
#include "career/rewards/daily_races_controller.h"
#include "career/rewards/mini_game_controller.h"
#include "career/store/promotion_controller.h"
#include "career/store/starter_pack_controller.h"
#include "career/store_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "engine/core/settings.h"
#include "engine/platform/platform.h"
#include "menus/dialogs/exit_controller.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/dialogs/profile_editor_controller.h"
#include "menus/dialogs/settings_controller.h"
#include "menus/dialogs/share_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/launch/customize_ui_controller.h"
#include "menus/launch/free_ride_controller.h"
#include "menus/launch/police_controller.h"
#include "menus/widgets/highlight_controller.h"
#include "menus/widgets/interface_sound.h"
#include "online/lobby/online_races_controller.h"
#include "online/multiplayer_connection.h"
#include "services/facades/manager_ads.h"
#include "services/facades/play_center_controller.h"

namespace {
void click() { playInterfaceSound(AudioType::UI_CLICK); }
// The scene references this is called on start out null in the controller, so an object that was
// not filled in is skipped.
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// Hides Screen if it is open and nothing earlier in the same key press was closed. The shared flag
// makes a chain of calls close one screen at most, so the order of the calls is the order of
// priority. The flag is set even when instance() is null, because an open screen uses up the key
// press either way.
template <class Screen>
void closeIfOpen(bool& closed) {
    if (closed || !Screen::isOpen()) return;
    if (Screen* s = Screen::instance()) s->hide();
    closed = true;
}
// Does nothing unless a search is running, so callers need no check of their own.
void cancelSearch() {
    if (MultiplayerConnection::isSearching)
        if (MapController* map = MapController::instance()) map->buttonCancelSearchClicked();
}
// Keeps two records of the mode in step: the current one in ApplicationController and the selected
// one in DataController. Changing just one of them would let the two disagree.
void setGameType(GameType type) {
    ApplicationController::setCurrentGameType(type);
    if (DataController* data = DataController::instance()) data->setSelectedGameType(type);
}
}  // namespace

// Without data or a selected car there is nothing to ride, so the player is sent to the garage
// instead. Otherwise the logo animation leads on to the map, which opens when the animation ends.
void MenuController::buttonPlaynowClicked() {
    DataController* data = DataController::instance();
    if (!data || data->lastSelectedCarModel().empty()) return buttonGarageClicked();
    playInterfaceSound(AudioType::UI_PASSBY);
    // A running animation has to stop first: playNowAnimation overwrites the stored handle, and
    // the older task could then no longer be stopped from here.
    stopLogoAnimation();
    for (engine::Object* o : {starterPackIconGO, miniGameIconGO, watchAndEarnGO, dailyLoginRewardButton})
        setActive(o, false);
    playNowAnimation(false);
}

// Also reached from buttonPlaynowClicked when no car is selected, so the trainer check below holds
// for both buttons.
void MenuController::buttonGarageClicked() {
    DataController* data = DataController::instance();
    // Leaves before the sound and the state change, so while the trainer is due the press has no
    // effect at all.
    if (data && data->shouldDisplayTrainerForScenario()) return;
    stopLogoAnimation();
    click();
    setActive(starterPackIconGO, false);
    switchTo(MenuState::CARSELECT);
}

// Undoes switchTo by going back to prevMenuState. The order matters: the hide call takes no
// argument and must run while menuState still names the garage, and the display call must run
// after menuState has been put back.
void MenuController::buttonGarageBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hideActiveScreen();
    if (GarageController* garage = GarageController::instance()) garage->buttonCancelClicked();
    menuState = prevMenuState;
    displayActiveScreen();
}

// The mode screens share one pattern: click sound, switchTo, then the game type where the mode
// sets one here.
void MenuController::OnButtonMissionsClicked() {
    click();
    switchTo(MenuState::MISSIONS_MENU);
    setGameType(GameType::Missions);
}

void MenuController::OnButtonGangsClicked() {
    click();
    switchTo(MenuState::GANGS_MENU);
    setGameType(GameType::Racing);
}

void MenuController::OnButtonOnlineRacesClicked() {
    click();
    switchTo(MenuState::ONLINE_RACES_MENU);
    setGameType(GameType::Multiplayer);
}

void MenuController::OnButtonFreeRideClicked() {
    click();
    switchTo(MenuState::FREERIDE_MENU);
}

void MenuController::OnButtonPoliceClicked() {
    click();
    switchTo(MenuState::POLICE_MODE_MENU);
}

// Opens over the current screen and leaves menuState alone, so closing it needs no switch back.
// The back key handles it among the dialogs, before it looks at menuState.
void MenuController::OnButtonCustomRaceClicked() {
    click();
    if (CustomizeUIController* custom = CustomizeUIController::instance()) custom->display();
}

void MenuController::OnButtonDailyRacesClicked() {
    click();
    if (DailyRacesController* daily = DailyRacesController::instance()) daily->display();
}

void MenuController::buttonSettingsClicked() {
    click();
    SettingsController::display();
}

// Opening the profile also ends a running opponent search.
void MenuController::buttonProfileClicked() {
    click();
    ProfileEditorController::display();
    cancelSearch();
}

void MenuController::buttonDailyBonusClicked() {
    click();
    if (DailyBonusController* bonus = DailyBonusController::instance()) bonus->display();
}

void MenuController::buttonDailyLoginRewardsClicked() {
    click();
    if (DailyLoginBonusController* calendar = DailyLoginBonusController::instance()) calendar->display();
}

void MenuController::buttonStarterPackClicked() {
    click();
    if (StarterPackController* pack = StarterPackController::instance()) pack->display();
}

void MenuController::buttonPlayCenterClicked() {
    click();
    if (PlayCenterController* center = PlayCenterController::instance()) center->display();
}

void MenuController::buttonBonusGameClicked() {
    click();
    if (MiniGameController* game = MiniGameController::instance()) game->display();
}

// The reward depends on the callback's answer: with false the icon stays and no coins are added.
// With true the icon goes and the amount is read from the synced data at that moment, not at the
// click.
void MenuController::buttonWatchAndEarnClicked() {
    click();
    ManagerAds::TryShowRewarded("daily_bonus", {}, [this](bool rewarded) {
        if (!rewarded) return;
        setActive(watchAndEarnGO, false);
        if (DataController* data = DataController::instance())
            data->AddCoins(ApplicationController::currentSyncedData().watchAndEarnReward, "DAILYBONUS");
    });
}

// The offer counts as completed on the click itself, with no check of what the player does on the
// page. displayNextOfferIcon then moves on to the like icon.
void MenuController::buttonRateUsClicked() {
    engine::Platform::current().links.open(engine::Settings::current().storePageUrl);
    if (DataController* data = DataController::instance()) data->setOfferRateCompleted(true);
}

// Completed on the click too. Once both this and the rate offer are done, displayNextOfferIcon
// shows neither icon.
void MenuController::buttonLikeClicked() {
    if (DataController* data = DataController::instance()) data->setOfferFacebookCompleted(true);
    engine::Platform::current().links.open(engine::Settings::current().socialPageUrl);
}

void MenuController::buttonGameOfferClicked() {}

// Gives one key press to the topmost thing that can take it, then stops. The order is loading,
// trainer, opponent search, dialogs, highlight, the mini game and login calendar, and last the
// screen named by menuState. With settings open over the missions menu, settings closes, the back
// sound plays and the missions menu stays; the next press reaches the missions menu. A new dialog
// needs its place in this chain, or the key acts on the screen beneath it.
void MenuController::buttonBackClicked() {
    // The key is swallowed while loading, so no screen can change under the loading screen.
    if (LoadingController::isOpen()) return;
    // The trainer takes the key as a press on its next button, and nothing below it reacts.
    if (TrainerController::isOpen()) {
        if (TrainerController* trainer = TrainerController::instance()) trainer->buttonNextClicked();
        return;
    }
    // The first press during a search cancels the search and leaves the screen open; leaving takes
    // a second press.
    if (MultiplayerConnection::isSearching) {
        if (OnlineRacesController* online = OnlineRacesController::instance()) online->cancelFindOpponent();
        return;
    }
    // Set by the first dialog that closes; every later check in this group then skips itself.
    bool closed = false;
    if (PopupController::isOpen()) {
        PopupController::hide();
        closed = true;
    }
    closeIfOpen<PromotionController>(closed);
    // The store is judged by its displayed page rather than by isOpen, so it cannot go through
    // closeIfOpen.
    if (!closed && StoreController::instance() && StoreController::instance()->displayedPage) {
        StoreController::instance()->hide();
        closed = true;
    }
    closeIfOpen<ExitController>(closed);
    closeIfOpen<SettingsController>(closed);
    closeIfOpen<PlayCenterController>(closed);
    closeIfOpen<ProfileEditorController>(closed);
    closeIfOpen<CustomizeUIController>(closed);
    closeIfOpen<DailyRacesController>(closed);
    closeIfOpen<StarterPackController>(closed);
    if (closed) return playInterfaceSound(AudioType::UI_BACK);
    // The highlight is tested before the mini game and the login calendar, so it goes first when
    // it is open together with one of them. It leaves without the back sound from here.
    if (HighlightController::isOpen()) {
        if (HighlightController* spot = HighlightController::instance()) spot->hide();
        return;
    }
    bool shut = false;
    closeIfOpen<MiniGameController>(shut);
    closeIfOpen<DailyLoginBonusController>(shut);
    if (shut) return playInterfaceSound(AudioType::UI_BACK);
    // No overlay took the key, so it belongs to the current screen. The screens' own back handlers
    // do the leaving, which keeps the key and their on-screen buttons on one path.
    switch (menuState) {
        // The home screen has nowhere to go back to, so it asks about leaving. If the exit dialog
        // is already open, closeIfOpen above has taken the key and closed it.
        case MenuState::PLAYNOWSCREEN: return ExitController::display();
        case MenuState::CARSELECT:
            // The share picture lies within the garage state, so it closes first and the garage
            // stays for the next press.
            if (ShareController::isOpen()) {
                if (ShareController* share = ShareController::instance()) share->buttonPictureCloseClicked();
            } else {
                buttonGarageBackClicked();
            }
            return;
        case MenuState::MODESELECT:
            if (MapController* map = MapController::instance()) map->buttonBackClicked();
            return;
        case MenuState::GANGS_MENU:
            if (GangsController* gangs = GangsController::instance()) gangs->OnButtonBackClicked();
            return;
        case MenuState::FREERIDE_MENU:
            if (FreeRideController* free = FreeRideController::instance()) free->OnButtonBackClicked();
            return;
        case MenuState::ONLINE_RACES_MENU:
            if (OnlineRacesController* online = OnlineRacesController::instance()) online->OnButtonBackClicked();
            return;
        case MenuState::POLICE_MODE_MENU:
            if (PoliceController* police = PoliceController::instance()) police->OnButtonBackClicked();
            return;
        case MenuState::MISSIONS_MENU:
            if (MissionsController* missions = MissionsController::instance()) missions->OnButtonBackClicked();
            return;
        // States with no case here, such as INGAME, ignore the key.
        default: return;
    }
}
