#pragma once
// Achievement ids waiting to be reported to the platform's game service.
#include <string>
#include <vector>

struct Achievements {
    static inline std::vector<std::string> pendingAchievements;
    // Whether the platform user is signed in; set by the platform sign-in.
    static inline bool localUserAuthenticated = false;

    static void prepareAchievementForUnlock(const std::string& achievement);
    // Reporting is switched off: only logs.
    static void unlockPendingAchievements();
};
