#pragma once
// Leaving the menu for a run, as every screen that starts one does.
#include "core/game_types.h"

// Hides the top bar, the daily races list, the active screen and the menu's root, shows the
// loading cover without race cards and stops the menu music.
void hideMenusForRun();
// The run's choice: game type, level and weather stored as the player's selection and set on
// the application, with the lane type.
void chooseRun(GameType type, LevelType level, WeatherType weather, LaneType lane);
