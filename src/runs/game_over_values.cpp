// What a run earned: coins per statistic, the game type's prize, the race bonus, the gain
// multiplier, experience; the records and achievements it reached. Float-to-integer
// conversions truncate toward zero.
#include <spdlog/spdlog.h>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "online/multi_player_ui_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/racing_ui_controller.h"
#include "services/achievements.h"

namespace {
using GC = GameController;

int truncated(float value) { return static_cast<int>(value); }

// The mission just played: a success advances the current mission before the screen opens.
const MissionsManager::Mission* playedMission() {
    const MissionsManager* missions = MissionsManager::instance();
    if (!missions) return nullptr;
    const MissionsManager::Mission* current = missions->GetCurrentMission();
    // With no current mission left, mission 100 counts as the one just played.
    if (!current) return missions->GetMissionById(100);
    // With a current id of 8, mission 7 is returned; id 1 has no predecessor and is returned
    // itself. A failure does not advance the mission, so missionPrize takes the prize from this
    // result only after a success.
    return current->id > 1 ? missions->GetMissionById(current->id - 1) : current;
}
}  // namespace

void GameOverController::prepareValues() {
    const GameType g = ApplicationController::currentGameType();
    // These still hold the last opening's values and some paths below set none of them, so they
    // start at zero: a lost race then pays no prize.
    scoreCoins = earnedXP = raceBonusCoins = 0;
    switch (g) {
        case GameType::Racing: racePrize(); break;
        case GameType::Multiplayer:
            // Only a win brings the room's bet and the experience; the run's own coins are added
            // below either way.
            if (MultiPlayerUIController::isWin) {
                scoreCoins = MultiplayerConnection::SelectedRoomType.Bet;
                earnedXP = GC::finalXP;
            }
            break;
        case GameType::Missions: missionPrize(); break;
        default: referencePrize(); break;
    }
    gainMultiplier = gain(g);
    updatePerMapBests(g);
    // Must precede fillLabels, which reads the level and the bar from the profile. The gain
    // multiplier does not apply to experience.
    if (DataController* data = DataController::instance()) data->addXP(earnedXP);

    distanceCoins = GC::getFinalDistanceCoins();
    nearpassCoins = GC::getFinalNearPassCoins();
    highspeedCoins = GC::getFinalHighSpeedCoins();
    frontliftCoins = GC::getFinalFrontLiftCoins();
    wronglaneCoins = GC::getFinalWrongLaneCoins();
    eliminateCoins = GC::getFinalEliminateCoins();
    // Truncated once, over the whole sum: a gain of 1.1 on 355 run coins and a prize of 200 gives
    // 610.5, paid as 610. The rows show their coins without the gain, so they need not add up to
    // the total.
    totalCoins = truncated(gainMultiplier * static_cast<float>(GC::getFinalTotalCoins() + scoreCoins + raceBonusCoins));
    fillLabels(g);
}

void GameOverController::racePrize() {
    if (!RacingUIController::isWin) return;
    RacingController* racing = RacingController::instance();
    const RaceData* race = racing ? racing->currentRace() : nullptr;
    if (!race) {
        spdlog::error("results: a won race without a current race pays no prize");
        return;
    }
    // The race HUD advances the map's reached race when a race is won, so the prize is
    // judged on the race just played (its place on the map), against the reached race
    // recorded when it ended.
    bool furthest = false;
    // A normal race pays only when it was the furthest one reached; replaying an earlier one
    // brings neither prize nor experience.
    if (racing->currentRacingType == RacingType::NormalRacing)
        if (const Maps* map = racing->currentMap()) furthest = map->currentRaceId == racing->lastPlayedRaceID;
    // A daily race pays its prize wherever the map's progress stands.
    if (race->racingType == RacingType::DailyRacing || furthest) {
        scoreCoins = race->prizeCoin;
        earnedXP = race->prizeXP;
    }
    DataController* data = DataController::instance();
    const Maps* map = racing->currentMap();
    // The bonus does not depend on the prize, so a replay can still earn it, but the stored state
    // stops a second payment for the same race and level type.
    if (race->bonusType != RaceBonusType::None && data && map && RacingUIController::isBonusWin &&
        !data->getRaceBonusState(map->levelType, race->id)) {
        // Stored inside the transaction that displayGameOverScreen opens, so the mark and the
        // coins are kept or lost together.
        data->setRaceBonusState(map->levelType, race->id, true);
        raceBonusCoins = race->bonusCoin;
    }
}

void GameOverController::missionPrize() {
    // Experience is given for a failed mission too; the prize needs a success.
    earnedXP = GC::finalXP;
    const MissionsManager::Mission* mission = playedMission();
    if (!mission) {
        if (isMissionCompleted) spdlog::error("results: the mission just played is not in the mission table");
        return;
    }
    if (isMissionCompleted) scoreCoins = mission->prizeValue;
}

void GameOverController::referencePrize() {
    // Set before the reference race is looked up, so a missing map still leaves the score's coins
    // and the experience.
    scoreCoins = GC::getFinalScoreCoins();
    earnedXP = GC::finalXP;
    RacingController* racing = RacingController::instance();
    const Maps* map = racing ? racing->currentMap() : nullptr;
    if (!map || map->races.empty()) {
        spdlog::error("results: no reference race on the current map; only the score is paid");
        return;
    }
    const int n = static_cast<int>(map->races.size());
    // lastRaceId serves as an index held between 1 and n - 1: with 10 races, 0 gives 1, 5 gives 5
    // and 12 gives 9.
    const int r = map->lastRaceId;
    // Race 1 on a map of a single race would be past its end: the last race instead.
    const int index = std::min(r >= n ? n - 1 : (r >= 2 ? r : 1), n - 1);
    const RaceData& reference = map->races[static_cast<std::size_t>(index)];
    // A tenth of the reference race's coins and three tenths of its experience come on top: a
    // prize of 1255 adds 125.
    scoreCoins += truncated(static_cast<float>(reference.prizeCoin) * 0.1f);
    earnedXP += truncated(static_cast<float>(reference.prizeXP) * 0.3f);
}

float GameOverController::gain(GameType g) const {
    float gain = 1.0f;
    DataController* data = DataController::instance();
    if (GC::customizedGame && data && !data->customizableModeIsRacing()) {
        const float rate = data->customizableModeTrafficRate();
        const float speed = data->customizableModeTrafficSpeed();
        const float mobility = data->customizableModeTrafficMobility();
        const float police = data->customizableModePoliceRate();
        // A higher rate or mobility raises the gain, a higher speed lowers it. Rate 1, speed 1 and
        // mobility 0 give 1.5; two-way makes it 1.65, a police rate of 0.2 then 1.85, and rain
        // 1.95. The last two are added after the lane factor, so it does not scale them.
        gain = rate * 1.5f * (1.25f - 0.25f * speed) * (1.0f + 0.25f * mobility);
        if (data->selectedLaneType() == LaneType::Twoway) gain *= 1.1f;
        gain += police;
        const std::string weather = data->customizableModeWeatherMode();
        if (weather == "rain") gain += 0.1f;
        if (weather == "snow") gain += 0.2f;
    }
    // The time of day scales everything so far, the additions too: 1.95 becomes 2.34 at night.
    if (g != GameType::Racing && g != GameType::Multiplayer) {
        if (ApplicationController::currentWeatherType == WeatherType::Evening) gain *= 1.1f;
        if (ApplicationController::currentWeatherType == WeatherType::Night) gain *= 1.2f;
    }
    return gain;
}

void GameOverController::updatePerMapBests(GameType g) {
    DataController* data = DataController::instance();
    if (!data) return;
    const LevelType level = ApplicationController::currentLevelType();
    // Strictly greater, so equalling the best writes nothing. Each level type has its own best.
    if (g == GameType::FreeRide && GC::finalDistance > data->getCustomRaceMaxDistance(level))
        data->setCustomRaceMaxDistance(level, GC::finalDistance);
    if (g == GameType::Police) {
        // Distance and eliminations are judged apart, so one run may set either or both.
        if (GC::finalDistance > data->getPoliceRaceMaxDistance(level))
            data->setPoliceRaceMaxDistance(level, GC::finalDistance);
        if (GC::finalEliminatedPolice > data->getPoliceRaceMaxEliminated(level))
            data->setPoliceRaceMaxEliminated(level, GC::finalEliminatedPolice);
    }
}

void GameOverController::recordBestDistance() {
    if (DataController* data = DataController::instance()) data->setHighscoreForMaxDistance(GC::finalDistance);
}

bool GameOverController::recordBestScoreAndSpeed() {
    DataController* data = DataController::instance();
    if (!data) return false;
    const GameType g = ApplicationController::currentGameType();
    bool newHighScore = false;
    // Compared as whole points: with a best of 1200, a score of 1200.9 is not new. Races are left
    // out here but still count for the top speed below.
    if (truncated(GC::finalScore) > data->highscore() && g != GameType::Racing && g != GameType::Multiplayer) {
        data->setHighscore(truncated(GC::finalScore));
        newHighScore = true;
    }
    if (truncated(GC::finalMaxSpeed) > data->highscoreForSpeed())
        data->setHighscoreForSpeed(truncated(GC::finalMaxSpeed));
    return newHighScore;
}

void GameOverController::unlockAchievements() {
    struct Measure {
        float value;
        std::array<float, 3> thresholds;
        bool strictlyMore;
        bool applies;
    };
    RacingController* racing = RacingController::instance();
    const RaceData* race = racing ? racing->currentRace() : nullptr;
    const float gas = GC::carController ? GC::carController->maxGasDuration : 0.0f;
    // The order must match achievementIds, three ids per measure. The gas time has to exceed its
    // threshold, while the others need only reach it. Distance is turned from kilometres into
    // metres: 5.2 becomes 5200.
    const std::array<Measure, 6> measures{{
        {gas, {20, 50, 90}, true, true},
        {GC::finalDistance * 1000.0f, {5000, 15000, 20000}, false, true},
        {GC::finalScore, {10000, 50000, 100000}, false, true},
        {static_cast<float>(GC::maxScoreMultiplier), {10, 30, 50}, false, true},
        {static_cast<float>(GC::finalNearPassCount), {30, 50, 80}, false, true},
        {GC::gameTime(), {80, 120, 150}, false, race && race->raceMode == RaceMode::Timed},
    }};
    for (std::size_t m = 0; m < measures.size(); ++m) {
        const Measure& measure = measures[m];
        if (!measure.applies) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            const float at = measure.thresholds[i];
            // Each threshold reached is prepared, not just the highest: 60 near passes, measure 4,
            // give ids 12 and 13, nearpass_30 and nearpass_50.
            if (measure.strictlyMore ? measure.value > at : measure.value >= at)
                Achievements::prepareAchievementForUnlock(achievementIds[m * 3 + i]);
        }
    }
    Achievements::unlockPendingAchievements();
}

std::string GameOverController::RaceResultByRaceType(GameType currentGameType) const {
    if (currentGameType == GameType::Racing) return RacingUIController::isWin ? "Won" : "Lost";
    if (currentGameType == GameType::Missions) {
        const MissionsManager* missions = MissionsManager::instance();
        // Once the last mission is won there is no current one, so no verdict is given even for a
        // success.
        if (!missions || !missions->GetCurrentMission()) return "";
        return isMissionCompleted ? "Won" : "Lost";
    }
    return "";
}
