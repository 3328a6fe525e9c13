#pragma once
// Game service stand-in (sign-in, player name, leaderboards, achievements). Sign-in succeeds
// unless signInSucceeds is off; every call is kept in calls() as "name arg1 arg2".
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameService {
public:
    // Settings.
    bool signInSucceeds = true;
    std::string localPlayerName = "Player";

    virtual ~GameService() = default;
    virtual void signIn(const std::function<void(bool)>& done);
    virtual void signOut();
    bool isSignedIn() const { return signedIn_; }
    std::string playerName() const { return signedIn_ ? localPlayerName : std::string(); }
    virtual void reportScore(const std::string& leaderboard, long long score);
    virtual void unlockAchievement(const std::string& id);
    virtual void incrementAchievement(const std::string& id, int steps);
    virtual void showLeaderboards();
    virtual void showAchievements();
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void note(std::string call);
    bool signedIn_ = false;
    std::vector<std::string> calls_;
};

}  // namespace engine
