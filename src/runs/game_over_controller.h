#pragma once
// The results screen of a run scene: what the run earned (coins per statistic, the game
// type's prize, the race bonus, the gain multiplier, experience), the records and
// achievements it reached, a count-up of the coins, payment into the profile and the
// rewarded doubling.
#include <array>
#include <functional>
#include <string>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/ui/graphics.h"

class GameOverController : public engine::Behaviour {
public:
    // From the layout.
    engine::Object* container = nullptr;
    engine::Object* nextButton = nullptr;
    engine::Object* restartButton = nullptr;
    engine::Object* watchAndMultiplyButton = nullptr;
    engine::Object* wrongLaneRowGO = nullptr;
    engine::Object* eliminateRowGO = nullptr;
    engine::Object* cupGO = nullptr;
    engine::Object* prizeGO = nullptr;
    engine::Object* raceBonusGO = nullptr;
    engine::Object* newHighScoreGO = nullptr;
    engine::Object* gainMultiplierGO = nullptr;
    engine::Object* upgradeCarGO = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* nextMissionTitle = nullptr;
    engine::ui::Text* scorePointsLabel = nullptr;
    engine::ui::Text* distancePointsLabel = nullptr;
    engine::ui::Text* nearpassPointsLabel = nullptr;
    engine::ui::Text* highspeedPointsLabel = nullptr;
    engine::ui::Text* frontliftPointsLabel = nullptr;
    engine::ui::Text* wronglanePointsLabel = nullptr;
    engine::ui::Text* eliminatePointsLabel = nullptr;
    engine::ui::Text* scoreCoinsLabel = nullptr;
    engine::ui::Text* distanceCoinsLabel = nullptr;
    engine::ui::Text* nearpassCoinsLabel = nullptr;
    engine::ui::Text* highspeedCoinsLabel = nullptr;
    engine::ui::Text* frontliftCoinsLabel = nullptr;
    engine::ui::Text* raceBonusCoinsLabel = nullptr;
    engine::ui::Text* wronglaneCoinsLabel = nullptr;
    engine::ui::Text* eliminateCoinsLabel = nullptr;
    engine::ui::Text* totalCoinsLabel = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Text* levelXPLabel = nullptr;
    engine::ui::Image* levelBar = nullptr;
    engine::ui::Text* gainMultiplierLabel = nullptr;
    engine::ui::Text* initialRewardLabel = nullptr;
    engine::ui::Text* multipliedRewardLabel = nullptr;
    engine::ui::Image* raceBonusIcon = nullptr;
    std::string tickIcon = "tick";
    std::string crossIcon = "cross";

    // The run's results, recomputed at every opening.
    int scoreCoins = 0;
    int distanceCoins = 0;
    int nearpassCoins = 0;
    int highspeedCoins = 0;
    int frontliftCoins = 0;
    int wronglaneCoins = 0;
    int eliminateCoins = 0;
    int raceBonusCoins = 0;
    int totalCoins = 0;
    int earnedXP = 0;
    bool isMissionCompleted = false;
    float gainMultiplier = 1.0f;
    float coinAnimationStartTime = 0;
    float coinAnimationEndTime = 0;

    // The platform's achievement ids, three per measure in the order of the thresholds.
    static inline std::array<std::string, 18> achievementIds{
        "gas_20s",     "gas_50s",     "gas_90s",     "distance_5km",  "distance_15km", "distance_20km",
        "score_10k",   "score_50k",   "score_100k",  "multiplier_10", "multiplier_30", "multiplier_50",
        "nearpass_30", "nearpass_50", "nearpass_80", "timed_80s",     "timed_120s",    "timed_150s"};

    static GameOverController* instance();
    static bool isOpen();
    // Builds the screen from data/ui/game_over.json under a new root object and hands the
    // run controller its open and hide actions.
    static GameOverController& create(engine::World& world);

    void displayGameOverScreen(bool missionCompleted);
    void hideGameOverScreen();
    void watchRewardedVideo();
    void CloseWatchAndMultiply();

    void prepareValues();
    // Records of the run; true when the best score is new.
    void recordBestDistance();
    bool recordBestScoreAndSpeed();
    void unlockAchievements();
    std::string RaceResultByRaceType(GameType currentGameType) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void racePrize();
    void referencePrize();
    void missionPrize();
    float gain(GameType g) const;
    void updatePerMapBests(GameType g);
    void fillLabels(GameType g);
    void buttonsAndTitle(GameType g, bool missionCompleted);
    void countUp(float now);
    void finishCountUp();
    void refreshLevel();
    engine::Task badge(engine::Object* go, bool wait, bool sound);

    long opening_ = 0;           // one per displayGameOverScreen
    long rewardedOpening_ = -1;  // the opening whose doubling was paid
    bool countUpFinished_ = true;
    static inline GameOverController* _instance = nullptr;
};
