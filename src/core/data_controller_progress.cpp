/*
 * Reads and writes career progress straight through the profile store: the last selections,
 * missions, races, weather unlocks, records, wins and online seasons. Nothing is cached in the
 * object here. Records that belong to a map build their key from the map's name, and getter and
 * setter must build the same one. Season dates run from the clock through GetMultiplayerStartDay
 * to multiplayerResetDate, which also supplies the first participation date.
 */
#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"
#include "services/achievements.h"

using profile::levelName;
using profile::store;

GameType DataController::selectedGameType() const {
    return profile::readEnumByName("lastSelectedGameMode", GameType::Racing);
}
void DataController::setSelectedGameType(GameType value) { profile::writeEnumByName("lastSelectedGameMode", value); }
LevelType DataController::selectedLevel() const {
    return profile::readEnumByName("lastSelectedLevel", LevelType::Village);
}
void DataController::setSelectedLevel(LevelType value) { profile::writeEnumByName("lastSelectedLevel", value); }
LaneType DataController::selectedLaneType() const {
    return profile::readEnumByName("lastSelectedLaneType", LaneType::Oneway);
}
void DataController::setSelectedLaneType(LaneType value) { profile::writeEnumByName("lastSelectedLaneType", value); }

WeatherType DataController::getSelectedWeatherForLevel(LevelType level) const {
    return profile::readEnumByName(levelName(level) + "_lastSelectedWeather", WeatherType::Day);
}
void DataController::setSelectedWeatherForLevel(LevelType level, WeatherType weatherName) {
    profile::writeEnumByName(levelName(level) + "_lastSelectedWeather", weatherName);
}

// 101 once every mission is done; a stored id outside the ladder reads as its nearest end.
int DataController::currentMissionId() const {
    // The clamp applies to the returned value alone: a stored 150 reads as 101 and a stored 0 as
    // 1, while the record stays as it was and is logged on each read.
    constexpr int first = 1, afterLast = 101;
    const int stored = profile::readInt("currentMissionId", first);
    const int id = std::clamp(stored, first, afterLast);
    if (id != stored)
        spdlog::error("profile: currentMissionId {} is outside {}..{}; reading {}", stored, first, afterLast, id);
    return id;
}
void DataController::setCurrentMissionId(int value) { store().setInt("currentMissionId", value); }

bool DataController::getIsMissionRewardCollected(int missionId) const {
    return store().getBool("miss_" + std::to_string(missionId), false);
}
void DataController::setIsMissionRewardCollected(int missionId, bool collected) {
    store().setBool("miss_" + std::to_string(missionId), collected);
}

int DataController::getCurrentRaceIdForLevel(LevelType level) const {
    // With no record, Village starts at race 0 and every other map at -1, a value that cannot be
    // confused with its race 0.
    return profile::readInt(levelName(level) + "_currentRace", level == LevelType::Village ? 0 : -1);
}
void DataController::setCurrentRaceIdForLevel(LevelType level, int id) {
    store().setInt(levelName(level) + "_currentRace", id);
}

namespace {
// Race 7 gives the map's name followed by "_race7_bonus". LoadGame writes the same records by
// adding "_bonus" to the snapshot's keys, so a change to this pattern has to be made there too.
std::string bonusKey(LevelType level, int raceId) {
    return levelName(level) + "_race" + std::to_string(raceId) + "_bonus";
}
std::string loseKey(LevelType level, int raceId) {
    return levelName(level) + "_" + std::to_string(raceId) + "_loseRaceCount";
}
// Map and weather names are part of the saved key, so changing either text would leave existing
// unlocks unread under the old key.
std::string unlockedKey(LevelType level, WeatherType weather) {
    return levelName(level) + "_" + enumName(weather) + "_Unlocked";
}
std::string highScoreKey(LevelType level, WeatherType weather, LaneType lane) {
    return levelName(level) + "_" + enumName(weather) + "_" + enumName(lane) + "_highScore";
}
}  // namespace

bool DataController::getRaceBonusState(LevelType level, int raceId) const {
    return store().getBool(bonusKey(level, raceId), false);
}
void DataController::setRaceBonusState(LevelType level, int raceId, bool state) {
    store().setBool(bonusKey(level, raceId), state);
}

int DataController::getLoseRaceCountForRace(LevelType levelType, int raceId) const {
    return profile::readInt(loseKey(levelType, raceId), 0);
}
void DataController::addLoseRaceForRace(LevelType levelType, int raceId) {
    store().setInt(loseKey(levelType, raceId), getLoseRaceCountForRace(levelType, raceId) + 1);
}

bool DataController::isWeatherUnlockedForLevel(LevelType level, WeatherType weather) const {
    // Village by Day is the only pair open without a record. It matches the fallbacks of
    // selectedLevel and getSelectedWeatherForLevel, so a new profile starts on a selection that is
    // unlocked.
    return store().getBool(unlockedKey(level, weather), level == LevelType::Village && weather == WeatherType::Day);
}
void DataController::unlockWeatherForLevel(LevelType level, WeatherType weather) {
    store().setBool(unlockedKey(level, weather), true);
}

int DataController::highscore() const { return profile::readInt("highscore", 0); }
// The larger of old and new is stored, so a lower score can be passed in without losing the
// record.
void DataController::setHighscore(int value) { store().setInt("highscore", std::max(highscore(), value)); }
int DataController::highscoreForSpeed() const { return profile::readInt("highscoreForSpeed", 0); }
void DataController::setHighscoreForSpeed(int value) {
    store().setInt("highscoreForSpeed", std::max(highscoreForSpeed(), value));
}
float DataController::highscoreForMaxDistance() const { return profile::readFloat("highscoreForMaxDistance", 0); }
void DataController::setHighscoreForMaxDistance(float value) {
    store().setFloat("highscoreForMaxDistance", std::max(highscoreForMaxDistance(), value));
}

int DataController::getHighScore(LevelType level, WeatherType weatherName, LaneType laneType) const {
    return profile::readInt(highScoreKey(level, weatherName, laneType), 0);
}
void DataController::setHighScore(LevelType level, WeatherType weatherName, LaneType laneType, int score) {
    // Written as given, with no comparison: a lower score replaces a higher one, so a caller that
    // keeps a best compares with getHighScore first.
    store().setInt(highScoreKey(level, weatherName, laneType), score);
}

float DataController::getCustomRaceMaxDistance(LevelType map) const {
    return profile::readFloat("customMaxDist_" + levelName(map), 0);
}
void DataController::setCustomRaceMaxDistance(LevelType map, float distance) {
    store().setFloat("customMaxDist_" + levelName(map), distance);
}
float DataController::getPoliceRaceMaxDistance(LevelType map) const {
    return profile::readFloat("policeMaxDist_" + levelName(map), 0);
}
void DataController::setPoliceRaceMaxDistance(LevelType map, float distance) {
    store().setFloat("policeMaxDist_" + levelName(map), distance);
}
int DataController::getPoliceRaceMaxEliminated(LevelType map) const {
    return profile::readInt("policeMaxEliminated_" + levelName(map), 0);
}
void DataController::setPoliceRaceMaxEliminated(LevelType map, int count) {
    store().setInt("policeMaxEliminated_" + levelName(map), count);
}

int DataController::wins() const { return profile::readInt("wins", 0); }
void DataController::setWins(int value) {
    store().setInt("wins", value);
    // Thresholds are 3, 10 and 30 wins, nested so that a jump is covered: 12 prepares the first
    // two achievements in one call. Below 3 nothing is prepared, yet the unlock call at the end
    // still runs.
    if (value > 2) {
        Achievements::prepareAchievementForUnlock(winAchievementIds[0]);
        if (value > 9) {
            Achievements::prepareAchievementForUnlock(winAchievementIds[1]);
            if (value >= 30) Achievements::prepareAchievementForUnlock(winAchievementIds[2]);
        }
    }
    Achievements::unlockPendingAchievements();
}

// Seasons of three days counted from 2018-01-01. A clock before that date must still land
// one to three days ahead, so the remainder is taken as a floor modulo.
std::string DataController::GetMultiplayerStartDay() const {
    using namespace std::chrono;
    // One clock reading serves both the day count and the result, so midnight cannot fall between
    // them. A count of 4 leaves remainder 1 and adds two days, reaching day 6; a count of -1
    // leaves 2 and adds one day, reaching day 0.
    const GameDate now = game_clock::trustedLocalNow();
    const auto today = floor<days>(now);
    const long long dayCount = (today - local_days{2018y / January / 1}).count();
    const long long remainder = ((dayCount % 3) + 3) % 3;
    return shortDateText(now + days{3 - remainder});
}

GameDate DataController::multiplayerResetDate() const {
    if (auto parsed = parseDateText(GetMultiplayerStartDay())) return *parsed;
    // Reached only if the season text cannot be parsed back: today stands in, so the caller still
    // gets a date.
    return std::chrono::floor<std::chrono::days>(game_clock::trustedLocalNow());
}
void DataController::setMultiplayerResetDate(GameDate value) {
    store().setString("multiplayerResetDate", shortDateText(value));
}

GameDate DataController::multiplayerLastParticipateDate() {
    constexpr std::string_view key = "multiplayerLastParticipateDate";
    std::string text = store().getString(key, "");
    if (text.empty()) {
        // The first read saves the season date it returns, so later calls keep that day even after
        // the season has moved on.
        text = shortDateText(multiplayerResetDate());
        store().setString(key, text);
    }
    if (auto parsed = parseDateText(text)) return *parsed;
    // Unreadable text is logged but left in the store, so each call logs it again and returns the
    // current reset date until the setter replaces it.
    profile::logBadValue(key, text);
    return multiplayerResetDate();
}
void DataController::setMultiplayerLastParticipateDate(GameDate value) {
    store().setString("multiplayerLastParticipateDate", shortDateText(value));
}

int DataController::multiplayerMapWonCount(int map) const {
    return profile::readInt("multiplayerMap" + std::to_string(map) + "WonCount", 0);
}
void DataController::setMultiplayerMapWonCount(int map, int value) {
    store().setInt("multiplayerMap" + std::to_string(map) + "WonCount", value);
}

bool DataController::isMultiPlayerRewardCollected(const std::string& reward) const {
    return store().getBool("reward_" + reward, false);
}
void DataController::SetMultiPlayerRewardCollected(const std::string& reward, bool isCollected) {
    store().setBool("reward_" + reward, isCollected);
}
