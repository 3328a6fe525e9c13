#include "services/achievements.h"

#include <algorithm>

#include "core/x_debug.h"

void Achievements::prepareAchievementForUnlock(const std::string& achievement) {
    if (!localUserAuthenticated) return;
    if (std::ranges::find(pendingAchievements, achievement) == pendingAchievements.end())
        pendingAchievements.push_back(achievement);
}

void Achievements::unlockPendingAchievements() { xDebug::Log("disabled:social!"); }
