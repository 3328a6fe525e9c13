#pragma once
// Achievement ids waiting to be reported to the platform's game service.
#include <string>
#include <vector>

struct Achievements {
    static inline std::vector<std::string> pendingAchievements;
    static void prepareAchievementForUnlock(const std::string& achievement);
    // Reporting is switched off: only logs.
    static void unlockPendingAchievements();
};
