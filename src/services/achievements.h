#pragma once
// The platform game service's achievements. Reporting is switched off: ids are only
// queued while the player is signed in.
#include <string>
#include <vector>

class Achievements {
public:
    static inline bool isSignedIn = false;  // set by the platform sign-in
    static inline std::vector<std::string> pending;

    static void prepareAchievementForUnlock(const std::string& achievement);
    static void unlockPendingAchievements();
};
