#pragma once
// The career race HUD, as far as the results screen reads it: the outcome of the last
// career race, settled when the race ends.
struct RacingUIController {
    static inline bool isWin = false;
    static inline bool isBonusWin = false;
    static inline int playerPosition = 0;  // the player's place when the race ended
};
