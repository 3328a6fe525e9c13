/*
 * Each request is turned into one text line that note() logs and stores; the only other state is
 * the signed-in flag, which the score and achievement calls do not check.
 */
#include "engine/platform/game_service.h"

#include <spdlog/spdlog.h>

namespace engine {

void GameService::note(std::string call) {
    // Logged first, because the next line moves the text away.
    spdlog::info("game service: {}", call);
    calls_.push_back(std::move(call));
}

void GameService::signIn(const std::function<void(bool)>& done) {
    signedIn_ = signInSucceeds;
    note(signedIn_ ? "signIn ok" : "signIn failed");
    // Runs last, so a callback already sees the new isSignedIn() and playerName().
    if (done) done(signedIn_);
}

void GameService::signOut() {
    signedIn_ = false;
    note("signOut");
}

void GameService::reportScore(const std::string& leaderboard, long long score) {
    note("reportScore " + leaderboard + " " + std::to_string(score));
}
void GameService::unlockAchievement(const std::string& id) { note("unlockAchievement " + id); }
void GameService::incrementAchievement(const std::string& id, int steps) {
    note("incrementAchievement " + id + " " + std::to_string(steps));
}
void GameService::showLeaderboards() { note("showLeaderboards"); }
void GameService::showAchievements() { note("showAchievements"); }

}  // namespace engine
