#include "services/achievements.h"

#include <algorithm>

#include <spdlog/spdlog.h>

void Achievements::prepareAchievementForUnlock(const std::string& achievement) {
    if (!isSignedIn) return;
    if (std::find(pending.begin(), pending.end(), achievement) == pending.end()) pending.push_back(achievement);
}

void Achievements::unlockPendingAchievements() { spdlog::info("disabled:social!"); }
