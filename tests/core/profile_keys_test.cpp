// Every key of the settings, selections, progress, records, reward flags and custom race:
// its default, its stored kind and value, the value after reopening, and the event it raises.
#include <functional>

#include "core/utilities.h"
#include "profile_fixture.h"

namespace {

// These overloads turn each value type in the table into text, so that one row type can hold ints,
// floats, bools, strings, dates and enums and compare them all as strings. The argument's type
// picks the overload, so a getter that changes its return type may change the text a row has to
// expect.
std::string text(int v) { return std::to_string(v); }
// std::to_string prints six decimals: 0.25f becomes 0.250000 and 12.5f becomes 12.500000. Expected
// and actual values both pass through here, so their form agrees, but a difference beyond the
// sixth decimal does not show.
std::string text(float v) { return std::to_string(v); }
// Without this overload a bool would promote to int and print as 1 or 0. A string literal passed
// to text would also land here, since pointer to bool is a standard conversion and wins over
// building a std::string, so the rows give literal strings directly.
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(const std::string& v) { return v; }
// Prints the time as well as the day. A day date stored as 04/01/2024 therefore reads back as
// 04/01/2024 00:00:00, while a case timer keeps its 23:59:30.
std::string text(GameDate v) { return generalDateText(v); }
// Limited to enums, which print as the enumerator's name. That is why controlMode is stored as 2
// but its row reads back BUTTONS.
template <class E>
requires std::is_enum_v<E> std::string text(E v) { return enumName(v); }

// Written at 23:59: day dates keep only the day.
GameDate lateEvening() { return makeDate(2024, 4, 1, 23, 59, 30); }

// Picks the store getter that raw uses. It follows the storage and not the C++ type: the control
// mode is an enum kept as Int, the selected level is an enum kept as Text, and dates are Text as
// well.
enum class Kind { Int, Float, Bool, Text };
// Tells how an event answers the same value written twice: EveryWrite gives two events, OnChange
// one. None goes with rows that name no event, for which the test does not look at this field.
enum class Raise { None, EveryWrite, OnChange };

// One row follows a key from its default through a write to the value after reopening. Rows are
// filled by position, so a new field belongs at the end with a default value; put anywhere else,
// it would shift the values of the rows.
struct KeyRow {
    // The full name in the store, with any computed part written out. Desert_race2_bonus holds
    // level Desert and race 2, and offerAppStartedcom.game.one has the app id joined on without a
    // separator.
    std::string key;
    Kind kind;
    // Some defaults follow from the fixture's clock, pinned at 10:30 on 15 March 2024:
    // nextBonusDate reads that day at 00:00:00, nextFreePremiumCaseDate reads 10:30:00, and
    // multiplayerLastParticipateDate reads 18 March, three days later.
    std::string fallback;  // what a fresh profile reads
    // Can differ from what the setter was given. The app id com.game.one is stored with a colon in
    // front, addLoseRaceForRace takes no count and stores 1, and a day date given as 23:59:30
    // keeps no time.
    std::string stored;    // the raw stored value after the write
    std::string readBack;  // what reads back after reopening
    // Takes the data object as an argument because the test replaces that object between the two
    // reads; a captured one would be dangling by the second.
    std::function<std::string(DataController&)> read;
    // In a row with an event this must store the same value each time, as the test repeats it to
    // make an unchanged write. addLoseRaceForRace counts up, but its row names no event, so it
    // runs once.
    std::function<void(DataController&)> write;
    // Must be a name registered in the fixture's watchEvents, or the count stays at zero. When it
    // is empty, event counts are not checked for the row.
    std::string event = {};
    Raise raise = Raise::None;
};

// Goes to the store directly, past the data object, so a getter and a setter that agree on a wrong
// key or format still fail.
std::string raw(engine::KeyValueStore& s, const KeyRow& r) {
    switch (r.kind) {
        // No row stores -12345, so a key that was never written fails the comparison. A fallback
        // of 0 would hide that for City2_currentRace, which stores 0.
        case Kind::Int: return text(s.getInt(r.key, -12345));
        case Kind::Float: return text(s.getFloat(r.key, -12345.0f));
        // A bool has no spare value to use as a fallback: a missing key would read as false, just
        // what rows such as speedUnitKMH expect. Asking has first makes it read as absent instead.
        case Kind::Bool: return s.has(r.key) ? text(s.getBool(r.key, false)) : "absent";
        case Kind::Text: return s.getString(r.key, "absent");
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return {};
}

// Expands to two lambdas with a comma between them, which fill read and write in that order. The
// getter is given with its parentheses and arguments, the setter as a bare name followed by its
// arguments. So GETSET(getRaceBonusState(LevelType::Desert, 2), setRaceBonusState,
// LevelType::Desert, 2, true) calls d.getRaceBonusState(LevelType::Desert, 2) and
// d.setRaceBonusState(LevelType::Desert, 2, true). Commas inside the getter's parentheses do not
// split the macro argument. The lambdas capture nothing, so a row that needs a local variable
// writes its own, as qualityLevel does.
#define GETSET(get, set, ...) \
    [](DataController& d) { return text(d.get); }, [](DataController& d) { d.set(__VA_ARGS__); }

// A tutorial or trainer flag: stored as a bool, no event.
#define FLAG(key, fallback, Name, name)                                                                               \
    KeyRow {                                                                                                          \
        key, Kind::Bool, text(fallback), text(!(fallback)), text(!(fallback)), GETSET(name(), set##Name, !(fallback)) \
    }

// Apart from Village_Day_Unlocked, each row writes something other than its default, so a setter
// that does nothing is noticed on reading back. That one row starts and ends as true and relies on
// the raw check, where an unwritten key is absent. FLAG rows write the opposite of their default:
// tutorialNitro goes from true to false, firstRaceFromMap from false to true.
std::vector<KeyRow> rows() {
    // The default is computed on the machine that runs the test, so the row writes the next level,
    // wrapping at 4: level 2 gives 3, and level 3 gives 0. From 0 to 3 this is always a change, as
    // an OnChange event needs.
    const int quality = Utilities::calculateDeviceQualityLevel();
    // Defaults vary between similar keys, so check them when copying a row: the current race is 0
    // for Village but -1 for City2. Keys are matched letter by letter, trainingMissonMode
    // included, and renaming one would leave values already saved under it unread.
    return {
        // Settings and profile
        {"sfx", Kind::Float, text(1.0f), text(0.25f), text(0.25f), GETSET(sfxVolume(), setSfxVolume, 0.25f),
         "sfxVolumeChanged", Raise::OnChange},
        {"music", Kind::Float, text(1.0f), text(0.5f), text(0.5f), GETSET(musicVolume(), setMusicVolume, 0.5f),
         "musicVolumeChanged", Raise::OnChange},
        {"sensitivity", Kind::Float, text(6.0f), text(3.0f), text(3.0f), GETSET(sensitivity(), setSensitivity, 3.0f),
         "sensitivityChanged", Raise::OnChange},
        {"controlMode", Kind::Int, "JOYSTICK", "2", "BUTTONS",
         GETSET(controlMode(), setControlMode, ControlMode::BUTTONS), "controlChanged", Raise::EveryWrite},
        {"accelerationMode", Kind::Int, "MANUEL", "1", "AUTO",
         GETSET(accelerationMode(), setAccelerationMode, AccelerationMode::AUTO), "accelerationChanged",
         Raise::EveryWrite},
        {"cameraMode", Kind::Int, "NONE", "3", "HOOD", GETSET(cameraMode(), setCameraMode, CameraMode::HOOD),
         "cameraChanged", Raise::EveryWrite},
        {"speedUnitKMH", Kind::Bool, "true", "false", "false", GETSET(speedUnitKMH(), setSpeedUnitKMH, false),
         "speedUnitChanged", Raise::EveryWrite},
        {"trafficDirRight", Kind::Bool, "true", "false", "false", GETSET(trafficDirRight(), setTrafficDirRight, false)},
        {"qualityLevel", Kind::Int, text(quality), text((quality + 1) % 4), text((quality + 1) % 4),
         [](DataController&) { return text(DataController::qualityLevel()); },
         [quality](DataController&) { DataController::setQualityLevel((quality + 1) % 4); }, "qualityChanged",
         Raise::OnChange},
        {"name", Kind::Text, "", "Ada", "Ada", GETSET(playerName(), setPlayerName, "Ada"), "playerNameChanged",
         Raise::EveryWrite},
        {"playerAvatar", Kind::Text, "player", "avatar3", "avatar3", GETSET(playerAvatar(), setPlayerAvatar, "avatar3"),
         "playerAvatarChanged", Raise::EveryWrite},
        {"playerCountry", Kind::Text, "", "TR", "TR", GETSET(playerCountry(), setPlayerCountry, "TR")},

        // Selections
        {"lastSelectedGameMode", Kind::Text, "Racing", "Police", "Police",
         GETSET(selectedGameType(), setSelectedGameType, GameType::Police)},
        {"lastSelectedLevel", Kind::Text, "Village", "Winter2", "Winter2",
         GETSET(selectedLevel(), setSelectedLevel, LevelType::Winter2)},
        {"lastSelectedLaneType", Kind::Text, "Oneway", "Twoway", "Twoway",
         GETSET(selectedLaneType(), setSelectedLaneType, LaneType::Twoway)},
        {"Desert_lastSelectedWeather", Kind::Text, "Day", "Night", "Night",
         GETSET(getSelectedWeatherForLevel(LevelType::Desert), setSelectedWeatherForLevel, LevelType::Desert,
                WeatherType::Night)},

        // Progress
        {"currentMissionId", Kind::Int, "1", "8", "8", GETSET(currentMissionId(), setCurrentMissionId, 8)},
        {"miss_5", Kind::Bool, "false", "true", "true",
         GETSET(getIsMissionRewardCollected(5), setIsMissionRewardCollected, 5, true)},
        {"Village_currentRace", Kind::Int, "0", "3", "3",
         GETSET(getCurrentRaceIdForLevel(LevelType::Village), setCurrentRaceIdForLevel, LevelType::Village, 3)},
        {"City2_currentRace", Kind::Int, "-1", "0", "0",
         GETSET(getCurrentRaceIdForLevel(LevelType::City2), setCurrentRaceIdForLevel, LevelType::City2, 0)},
        {"Desert_race2_bonus", Kind::Bool, "false", "true", "true",
         GETSET(getRaceBonusState(LevelType::Desert, 2), setRaceBonusState, LevelType::Desert, 2, true)},
        {"Winter_4_loseRaceCount", Kind::Int, "0", "1", "1",
         GETSET(getLoseRaceCountForRace(LevelType::Winter, 4), addLoseRaceForRace, LevelType::Winter, 4)},
        {"Village_Day_Unlocked", Kind::Bool, "true", "true", "true",
         GETSET(isWeatherUnlockedForLevel(LevelType::Village, WeatherType::Day), unlockWeatherForLevel,
                LevelType::Village, WeatherType::Day)},
        {"City_Night_Unlocked", Kind::Bool, "false", "true", "true",
         GETSET(isWeatherUnlockedForLevel(LevelType::City, WeatherType::Night), unlockWeatherForLevel, LevelType::City,
                WeatherType::Night)},

        // Records
        {"highscore", Kind::Int, "0", "900", "900", GETSET(highscore(), setHighscore, 900)},
        {"highscoreForSpeed", Kind::Int, "0", "251", "251", GETSET(highscoreForSpeed(), setHighscoreForSpeed, 251)},
        {"highscoreForMaxDistance", Kind::Float, text(0.0f), text(12.5f), text(12.5f),
         GETSET(highscoreForMaxDistance(), setHighscoreForMaxDistance, 12.5f)},
        {"Desert_Evening_Twoway_highScore", Kind::Int, "0", "77", "77",
         GETSET(getHighScore(LevelType::Desert, WeatherType::Evening, LaneType::Twoway), setHighScore,
                LevelType::Desert, WeatherType::Evening, LaneType::Twoway, 77)},
        {"customMaxDist_City", Kind::Float, text(0.0f), text(3.5f), text(3.5f),
         GETSET(getCustomRaceMaxDistance(LevelType::City), setCustomRaceMaxDistance, LevelType::City, 3.5f)},
        {"policeMaxDist_Winter2", Kind::Float, text(0.0f), text(4.5f), text(4.5f),
         GETSET(getPoliceRaceMaxDistance(LevelType::Winter2), setPoliceRaceMaxDistance, LevelType::Winter2, 4.5f)},
        {"policeMaxEliminated_Desert2", Kind::Int, "0", "6", "6",
         GETSET(getPoliceRaceMaxEliminated(LevelType::Desert2), setPoliceRaceMaxEliminated, LevelType::Desert2, 6)},
        {"wins", Kind::Int, "0", "4", "4", GETSET(wins(), setWins, 4)},

        // Online season
        {"multiplayerLastParticipateDate", Kind::Text, "03/18/2024 00:00:00", "04/01/2024", "04/01/2024 00:00:00",
         GETSET(multiplayerLastParticipateDate(), setMultiplayerLastParticipateDate, lateEvening())},
        {"multiplayerMap1WonCount", Kind::Int, "0", "1", "1",
         GETSET(multiplayerMap1WonCount(), setMultiplayerMap1WonCount, 1)},
        {"multiplayerMap2WonCount", Kind::Int, "0", "2", "2",
         GETSET(multiplayerMap2WonCount(), setMultiplayerMap2WonCount, 2)},
        {"multiplayerMap3WonCount", Kind::Int, "0", "3", "3",
         GETSET(multiplayerMap3WonCount(), setMultiplayerMap3WonCount, 3)},
        {"multiplayerMap4WonCount", Kind::Int, "0", "4", "4",
         GETSET(multiplayerMap4WonCount(), setMultiplayerMap4WonCount, 4)},
        {"reward_season_gold", Kind::Bool, "false", "true", "true",
         GETSET(isMultiPlayerRewardCollected("season_gold"), SetMultiPlayerRewardCollected, "season_gold", true)},

        // Tutorial and trainer flags
        FLAG("tutorialGangSelect", true, ShouldDisplayTutorialForGangSelect, shouldDisplayTutorialForGangSelect),
        FLAG("tutorialControls", true, ShouldDisplayTutorialForControls, shouldDisplayTutorialForControls),
        FLAG("tutorialHighSpeed", true, ShouldDisplayTutorialForHighSpeed, shouldDisplayTutorialForHighSpeed),
        FLAG("tutorialFrontLift", true, ShouldDisplayTutorialForFrontLift, shouldDisplayTutorialForFrontLift),
        FLAG("tutorialNitro", true, ShouldDisplayTutorialForNitro, shouldDisplayTutorialForNitro),
        FLAG("trainingScenario", true, ShouldDisplayTrainerForScenario, shouldDisplayTrainerForScenario),
        FLAG("firstMotoBuy", true, ShouldDisplayTrainerForFirstMotoBuy, shouldDisplayTrainerForFirstMotoBuy),
        FLAG("firstRaceFromGarage", true, ShouldDisplayFirstRaceFromGarage, shouldDisplayFirstRaceFromGarage),
        FLAG("trainingMap", true, ShouldDisplayTrainerForMap, shouldDisplayTrainerForMap),
        FLAG("firstRaceFromMap", false, ShouldDisplayFirstRaceFromMap, shouldDisplayFirstRaceFromMap),
        FLAG("trainingFreeMode", true, ShouldDisplayTrainerForFreeMode, shouldDisplayTrainerForFreeMode),
        FLAG("trainingPoliceMode", true, ShouldDisplayTrainerForPoliceMode, shouldDisplayTrainerForPoliceMode),
        FLAG("trainingMissonMode", true, ShouldDisplayTrainerForMissionMode, shouldDisplayTrainerForMissionMode),
        FLAG("racePoliceMode", false, ShouldDisplayRaceForPoliceMode, shouldDisplayRaceForPoliceMode),
        FLAG("trainingCustomizableMode", true, ShouldDisplayTrainerForCustomizableMode,
             shouldDisplayTrainerForCustomizableMode),
        FLAG("trainingOnlineMode", true, ShouldDisplayTrainerForOnlineMode, shouldDisplayTrainerForOnlineMode),
        FLAG("trainingOnlineModeMap", false, ShouldDisplayTutorialForOnlineModeMap,
             shouldDisplayTutorialForOnlineModeMap),
        FLAG("trainingCaseOpen", true, ShouldDisplayTrainerForCaseOpen, shouldDisplayTrainerForCaseOpen),
        FLAG("trainingPolice", true, ShouldDisplayTrainerForPolice, shouldDisplayTrainerForPolice),
        FLAG("trainingUpgrade", true, ShouldDisplayTrainerForUpgrade, shouldDisplayTrainerForUpgrade),
        FLAG("trainingFinalRace", true, ShouldDisplayTrainerForFinalRace, shouldDisplayTrainerForFinalRace),
        FLAG("trainingTheEnd", true, ShouldDisplayTrainerForTheEnd, shouldDisplayTrainerForTheEnd),
        FLAG("tutorialCaseOpenEvents", true, ShouldSendCaseopenTutorialEvents, shouldSendCaseopenTutorialEvents),
        {"scenarioVideo", Kind::Bool, "true", "false", "false",
         [](DataController&) { return text(DataController::shouldDisplayScenarioVideo()); },
         [](DataController&) { DataController::setShouldDisplayScenarioVideo(false); }},

        // Reward dates: an absent date reads as today (day dates) or now (case timers).
        {"nextBonusDate", Kind::Text, "03/15/2024 00:00:00", "04/01/2024", "04/01/2024 00:00:00",
         GETSET(nextBonusDate(), setNextBonusDate, lateEvening())},
        {"nextLoginBonusDate", Kind::Text, "03/15/2024 00:00:00", "04/01/2024", "04/01/2024 00:00:00",
         GETSET(nextLoginBonusDate(), setNextLoginBonusDate, lateEvening())},
        {"nextFreePremiumCaseDate", Kind::Text, "03/15/2024 10:30:00", "04/01/2024 23:59:30", "04/01/2024 23:59:30",
         GETSET(nextFreePremiumCaseDate(), setNextFreePremiumCaseDate, lateEvening())},
        {"nextFremiumCaseWithAdDate", Kind::Text, "03/15/2024 10:30:00", "04/01/2024 23:59:30", "04/01/2024 23:59:30",
         GETSET(nextFremiumCaseWithAdDate(), setNextFremiumCaseWithAdDate, lateEvening())},
        {"lastClaimedDailyBonusDayNumber", Kind::Int, "0", "3", "3",
         GETSET(lastClaimedDailyBonusDayNumber(), setLastClaimedDailyBonusDayNumber, 3)},
        {"lastClaimedDailyLoginBonusDayNumber", Kind::Int, "0", "9", "9",
         GETSET(lastClaimedDailyLoginBonusDayNumber(), setLastClaimedDailyLoginBonusDayNumber, 9)},

        // Counters, time stamps and offers
        {"miniGameSpinCount", Kind::Int, "0", "2", "2", GETSET(miniGameSpinCount(), setMiniGameSpinCount, 2)},
        {"guaranteedCarWon", Kind::Bool, "false", "true", "true",
         GETSET(guaranteedCarWon(), setGuaranteedCarWon, true)},
        {"lastFreeStoreVisitTime", Kind::Int, "0", "1710500000", "1710500000",
         GETSET(lastFreeStoreVisitTime(), setLastFreeStoreVisitTime, 1710500000)},
        {"featureUsageDailyBonus", Kind::Int, "0", "11", "11",
         GETSET(featureUsageDailyBonus(), setFeatureUsageDailyBonus, 11)},
        {"featureUsageQuests", Kind::Int, "0", "12", "12", GETSET(featureUsageQuests(), setFeatureUsageQuests, 12)},
        {"featureUsagePasscode", Kind::Int, "0", "13", "13",
         GETSET(featureUsagePasscode(), setFeatureUsagePasscode, 13)},
        {"featureUsageShareCar", Kind::Int, "0", "14", "14",
         GETSET(featureUsageShareCar(), setFeatureUsageShareCar, 14)},
        {"offerFBComplete", Kind::Bool, "false", "true", "true",
         GETSET(offerFacebookCompleted(), setOfferFacebookCompleted, true)},
        {"offerTwitterComplete", Kind::Bool, "false", "true", "true",
         GETSET(offerTwitterCompleted(), setOfferTwitterCompleted, true)},
        {"offerGoogleComplete", Kind::Bool, "false", "true", "true",
         GETSET(offerSigninCompleted(), setOfferSigninCompleted, true)},
        {"offerRateComplete", Kind::Bool, "false", "true", "true",
         GETSET(offerRateCompleted(), setOfferRateCompleted, true)},
        {"offerMultiplayerCompleted", Kind::Bool, "false", "true", "true",
         GETSET(offerMultiplayerCompleted(), setOfferMultiplayerCompleted, true)},
        {"offerApp", Kind::Text, "", ":com.game.one", ":com.game.one",
         GETSET(offerAppCompleted(), setOfferAppCompleted, "com.game.one")},
        {"offerAppStartedcom.game.one", Kind::Bool, "false", "true", "true",
         GETSET(isOfferAppStarted("com.game.one"), setOfferAppStarted, "com.game.one", true)},
        {"isPromotionPromotedspring", Kind::Bool, "false", "true", "true",
         GETSET(isPromotionPromoted("spring"), setPromotionPromoted, "spring", true)},

        // Custom race
        {"customizableModeWeatherMode", Kind::Text, "open", "snow", "snow",
         GETSET(customizableModeWeatherMode(), setCustomizableModeWeatherMode, "snow")},
        {"customizableModeTrafficRate", Kind::Float, text(0.5f), text(0.75f), text(0.75f),
         GETSET(customizableModeTrafficRate(), setCustomizableModeTrafficRate, 0.75f)},
        {"customizableModeTrafficSpeed", Kind::Float, text(0.5f), text(0.25f), text(0.25f),
         GETSET(customizableModeTrafficSpeed(), setCustomizableModeTrafficSpeed, 0.25f)},
        {"customizableModeTrafficMobility", Kind::Float, text(0.5f), text(1.0f), text(1.0f),
         GETSET(customizableModeTrafficMobility(), setCustomizableModeTrafficMobility, 1.0f)},
        {"customizableModePoliceRate", Kind::Float, text(0.0f), text(0.5f), text(0.5f),
         GETSET(customizableModePoliceRate(), setCustomizableModePoliceRate, 0.5f)},
        {"customizableModeIsRacing", Kind::Bool, "false", "true", "true",
         GETSET(customizableModeIsRacing(), setCustomizableModeIsRacing, true)},
        {"customizableModeRaceType", Kind::Text, "Normal", "Timed", "Timed",
         GETSET(customizableModeRaceMode(), setCustomizableModeRaceMode, RaceMode::Timed)},
        {"customizableModeRaceDifficulty", Kind::Float, text(0.5f), text(0.9f), text(0.9f),
         GETSET(customizableModeRaceDifficulty(), setCustomizableModeRaceDifficulty, 0.9f)},
        {"customizableModeRaceDistance", Kind::Float, text(5.0f), text(8.0f), text(8.0f),
         GETSET(customizableModeRaceDistance(), setCustomizableModeRaceDistance, 8.0f)},
        {"customizableModeRacerCount", Kind::Float, text(1.0f), text(3.0f), text(3.0f),
         GETSET(customizableModeRacerCount(), setCustomizableModeRacerCount, 3.0f)},
        {"customizableModeRaceTime", Kind::Float, text(30.0f), text(45.0f), text(45.0f),
         GETSET(customizableModeRaceTime(), setCustomizableModeRaceTime, 45.0f)},
        {"customizableModeIsLocked", Kind::Bool, "true", "false", "false",
         GETSET(customizableModeLocked(), setCustomizableModeLocked, false)},
        {"customizableModeIsTried", Kind::Bool, "false", "true", "true",
         GETSET(customizableModeTried(), setCustomizableModeTried, true)},
    };
}

// All rows run in table order on a single store. Only the row's own key is deleted at the start of
// its turn, so whatever earlier rows wrote is still there; a key whose default depends on another
// key would feel the order.
TEST_F(ProfileTest, EveryKeyHasItsDefaultKindValueAndEvent) {
    for (const KeyRow& row : rows()) {
        // Adds the key to each failure message of this turn, since the rows share the same
        // expectation lines.
        SCOPED_TRACE(row.key);
        // An earlier row, or a data object starting up, may already have written this key. Without
        // the deletion the first read could return that value and not the default.
        store().deleteKey(row.key);
        // The old object goes before the new one is spawned, so nothing it remembered from before
        // the deletion can answer the read. Unlike reopen, this keeps the same store open.
        world.reset();
        // Covers what is read through static functions, such as qualityLevel and
        // shouldDisplayScenarioVideo, which do not depend on the object just destroyed.
        DataController::resetClassState();
        spawn();
        EXPECT_EQ(row.read(*data), row.fallback) << "default";
        // spawn emptied the counters, but the read above came after that. Emptying them again
        // leaves only what the write raises.
        events.clear();

        row.write(*data);
        // Read from the store that is still open, so a failure here points at the setter, and one
        // after reopening at saving or loading.
        EXPECT_EQ(raw(store(), row), row.stored) << "stored value";
        if (!row.event.empty()) {
            EXPECT_EQ(count(row.event), 1) << "event on write";
            row.write(*data);
            // The count is the total since the clear, not per write. controlMode, an EveryWrite
            // row, goes from 1 to 2, while sfx, an OnChange row, stays at 1 because 0.25 is
            // already set.
            EXPECT_EQ(count(row.event), row.raise == Raise::EveryWrite ? 2 : 1) << "event on an unchanged write";
        }

        // Called with its default, a new process, so class-wide caches are dropped and the value
        // has to come from the file. It also replaces the object behind data, so the next line
        // reads through a different one than the write used.
        reopen();
        EXPECT_EQ(row.read(*data), row.readBack) << "after reopening";
    }
}

}  // namespace
