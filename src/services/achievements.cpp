/*
 * Queues achievement ids, each at most once, while the platform's game service is signed in; an id
 * that arrives while signed out is dropped.
 */
#include "services/achievements.h"

#include <algorithm>

#include "core/x_debug.h"
#include "engine/platform/platform.h"

void Achievements::prepareAchievementForUnlock(const std::string& achievement) {
    if (!engine::Platform::current().gameService.isSignedIn()) return;
    if (std::ranges::find(pendingAchievements, achievement) == pendingAchievements.end())
        pendingAchievements.push_back(achievement);
}

void Achievements::unlockPendingAchievements() { xDebug::LogDebug("disabled:social!"); }
