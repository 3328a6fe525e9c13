#pragma once
// The remote settings as far as the menus read them; the synchronisation with the game
// server fills them (until then they keep these defaults).
#include <optional>
#include <string>

struct StarterPackData {
    int duration = 0;  // seconds
    int coins = 0;
    int tickets = 0;
    std::string carModel;
};

struct SyncedData {
    bool newVersion = false;
    bool isWatchAndEarnEnable = false;
    int watchAndEarnReward = 0;
    bool multiplayerEnabled = false;
    std::optional<StarterPackData> starterPack;
};
