#pragma once
// The online race HUD, as far as the results screen reads it.
struct MultiPlayerUIController {
    static inline bool isWin = false;  // the player won the online race that just ended
};
