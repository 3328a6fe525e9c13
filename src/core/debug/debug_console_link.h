#pragma once
// Joins the debug console's experience button to the player data.
class DebugConsoleLink {
public:
    static void Init();
    // One full level's worth of experience at the player's current level.
    static void ListenAddXP();
};
