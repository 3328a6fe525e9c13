#pragma once
// The player level that opens a map, shared by the screens that lock their map buttons.
#include <array>

#include "core/game_types.h"

// From a screen's six unlock levels, in the order Desert, Winter, City, Winter2, City2,
// Desert2; the village needs none (0).
int mapUnlockLevel(LevelType level, const std::array<int, 6>& levels);
