/*
 * Carries out the two steps between a menu screen and a run: clearing the menu away behind the
 * loading cover, and recording what is to be played. Controllers fetched through instance() are
 * skipped when they are absent.
 */
#include "menus/launch/run_launch.h"

#include "career/rewards/daily_races_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/menu_sound_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"

void hideMenusForRun() {
    if (SharedMenusController* shared = SharedMenusController::instance()) shared->hide();
    if (DailyRacesController* daily = DailyRacesController::instance()) daily->hide();
    MenuController::hideActiveScreen();
    if (MenuController* menu = MenuController::instance(); menu && menu->containerGO)
        menu->containerGO->setActive(false);
    LoadingController::display(false, false);
    MenuSoundController::stopMenuMusic();
}

void chooseRun(GameType type, LevelType level, WeatherType weather, LaneType lane) {
    // Without player data the selection is not stored, but the application values below are set
    // either way. Weather is stored per level, so the choices for other levels stay as they are.
    if (DataController* data = DataController::instance()) {
        data->setSelectedGameType(type);
        data->setSelectedLevel(level);
        data->setSelectedWeatherForLevel(level, weather);
    }
    ApplicationController::setCurrentGameType(type);
    ApplicationController::setCurrentLevelType(level);
    ApplicationController::currentWeatherType = weather;
    ApplicationController::currentLaneType = lane;
}
