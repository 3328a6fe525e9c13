/*
 * Holds the tutorial flags, the bonus and case dates, the counters and the offer records of the
 * profile. Flags go through one table that gives each its key and fallback, and dates through
 * readDate and writeDate. Apart from the scenario video switch, which is cached in a member, calls
 * go straight to the store. Date getters also write: the first read of a missing date saves it.
 * Completed offer apps share one string, which isOfferAppCompleted searches and
 * setOfferAppCompleted extends.
 */
#include <algorithm>
#include <ranges>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"

using profile::store;
using F = DataController::Flag;

// flag and setFlag index this table by the numeric value of Flag, so rows must stand in the order
// of the enum; the enumerator in a row is not checked there. Keys are saved in profiles and have
// to keep their exact spelling, "trainingMissonMode" included. Three rows fall back to false, so
// those flags stay off until they are set.
const std::array<DataController::FlagKey, 23> DataController::flagKeys{{
    {F::ShouldDisplayTutorialForGangSelect, "tutorialGangSelect", true},
    {F::ShouldDisplayTutorialForControls, "tutorialControls", true},
    {F::ShouldDisplayTutorialForHighSpeed, "tutorialHighSpeed", true},
    {F::ShouldDisplayTutorialForFrontLift, "tutorialFrontLift", true},
    {F::ShouldDisplayTutorialForNitro, "tutorialNitro", true},
    {F::ShouldDisplayTrainerForScenario, "trainingScenario", true},
    {F::ShouldDisplayTrainerForFirstMotoBuy, "firstMotoBuy", true},
    {F::ShouldDisplayFirstRaceFromGarage, "firstRaceFromGarage", true},
    {F::ShouldDisplayTrainerForMap, "trainingMap", true},
    {F::ShouldDisplayFirstRaceFromMap, "firstRaceFromMap", false},
    {F::ShouldDisplayTrainerForFreeMode, "trainingFreeMode", true},
    {F::ShouldDisplayTrainerForPoliceMode, "trainingPoliceMode", true},
    {F::ShouldDisplayTrainerForMissionMode, "trainingMissonMode", true},
    {F::ShouldDisplayRaceForPoliceMode, "racePoliceMode", false},
    {F::ShouldDisplayTrainerForCustomizableMode, "trainingCustomizableMode", true},
    {F::ShouldDisplayTrainerForOnlineMode, "trainingOnlineMode", true},
    {F::ShouldDisplayTutorialForOnlineModeMap, "trainingOnlineModeMap", false},
    {F::ShouldDisplayTrainerForCaseOpen, "trainingCaseOpen", true},
    {F::ShouldDisplayTrainerForPolice, "trainingPolice", true},
    {F::ShouldDisplayTrainerForUpgrade, "trainingUpgrade", true},
    {F::ShouldDisplayTrainerForFinalRace, "trainingFinalRace", true},
    {F::ShouldDisplayTrainerForTheEnd, "trainingTheEnd", true},
    {F::ShouldSendCaseopenTutorialEvents, "tutorialCaseOpenEvents", true},
}};

bool DataController::flag(Flag f) const {
    const auto& entry = flagKeys[static_cast<std::size_t>(f)];
    return store().getBool(entry.key, entry.fallback);
}
void DataController::setFlag(Flag f, bool value) { store().setBool(flagKeys[static_cast<std::size_t>(f)].key, value); }

bool DataController::shouldDisplayScenarioVideo() {
    // A negative member means not read yet; afterwards it is 0 or 1 and the store is not asked
    // again.
    if (_scenarioVideo < 0) _scenarioVideo = store().getBool("scenarioVideo", true) ? 1 : 0;
    return _scenarioVideo == 1;
}
void DataController::setShouldDisplayScenarioVideo(bool value) {
    _scenarioVideo = value ? 1 : 0;
    store().setBool("scenarioVideo", value);
}

namespace {

using Format = std::string (*)(GameDate);

// An absent date is stored as "now" (today for day dates); text that does not parse counts
// as absent, logged, and never throws out of a getter.
GameDate readDate(std::string_view key, bool dayOnly, Format format) {
    const GameDate now =
        dayOnly ? std::chrono::floor<std::chrono::days>(game_clock::trustedLocalNow()) : game_clock::trustedLocalNow();
    std::string text = store().getString(key, "");
    if (text.empty()) {
        text = format(now);
        // Saving pins the date: the next call gets this one back instead of a newer now.
        store().setString(key, text);
    }
    const auto parsed = parseDateText(text);
    if (!parsed) {
        profile::logBadValue(key, text);
        // The bad text stays in the store, so until a setter replaces it each read is logged and
        // returns the current time or day.
        return now;
    }
    return dayOnly ? std::chrono::floor<std::chrono::days>(*parsed) : *parsed;
}

// format has to produce text that parseDateText accepts; otherwise the next readDate logs it and
// answers with now.
void writeDate(std::string_view key, GameDate value, Format format) {
    const std::string text = format(value);
    store().setString(key, text);
}

}  // namespace

GameDate DataController::nextBonusDate() const { return readDate("nextBonusDate", true, shortDateText); }
void DataController::setNextBonusDate(GameDate value) { writeDate("nextBonusDate", value, shortDateText); }
GameDate DataController::nextLoginBonusDate() const { return readDate("nextLoginBonusDate", true, shortDateText); }
void DataController::setNextLoginBonusDate(GameDate value) { writeDate("nextLoginBonusDate", value, shortDateText); }
GameDate DataController::nextFreePremiumCaseDate() const {
    // Case timers keep the time of day, hence dayOnly false and the general format; the bonus
    // dates above count whole days.
    return readDate("nextFreePremiumCaseDate", false, generalDateText);
}
void DataController::setNextFreePremiumCaseDate(GameDate value) {
    writeDate("nextFreePremiumCaseDate", value, generalDateText);
}
GameDate DataController::nextFremiumCaseWithAdDate() const {
    return readDate("nextFremiumCaseWithAdDate", false, generalDateText);
}
void DataController::setNextFremiumCaseWithAdDate(GameDate value) {
    writeDate("nextFremiumCaseWithAdDate", value, generalDateText);
}

// Each use below expands to a getter and a setter over one key, uncached; a missing int reads 0,
// and a missing bool in the second macro reads false. The key is passed apart from the name and
// need not match it: offerRateCompleted is saved under "offerRateComplete". Changing a key would
// drop the saved value, renaming a method would not.
#define LANESPLIT_INT(name, Setter, key)                                  \
    int DataController::name() const { return profile::readInt(key, 0); } \
    void DataController::Setter(int value) { store().setInt(key, value); }
#define LANESPLIT_BOOL(name, Setter, key)                                     \
    bool DataController::name() const { return store().getBool(key, false); } \
    void DataController::Setter(bool value) { store().setBool(key, value); }

LANESPLIT_INT(lastClaimedDailyBonusDayNumber, setLastClaimedDailyBonusDayNumber, "lastClaimedDailyBonusDayNumber")
LANESPLIT_INT(lastClaimedDailyLoginBonusDayNumber, setLastClaimedDailyLoginBonusDayNumber,
              "lastClaimedDailyLoginBonusDayNumber")
LANESPLIT_INT(miniGameSpinCount, setMiniGameSpinCount, "miniGameSpinCount")
LANESPLIT_INT(lastFreeStoreVisitTime, setLastFreeStoreVisitTime, "lastFreeStoreVisitTime")
LANESPLIT_INT(featureUsageDailyBonus, setFeatureUsageDailyBonus, "featureUsageDailyBonus")
LANESPLIT_INT(featureUsageQuests, setFeatureUsageQuests, "featureUsageQuests")
LANESPLIT_INT(featureUsagePasscode, setFeatureUsagePasscode, "featureUsagePasscode")
LANESPLIT_INT(featureUsageShareCar, setFeatureUsageShareCar, "featureUsageShareCar")
LANESPLIT_BOOL(guaranteedCarWon, setGuaranteedCarWon, "guaranteedCarWon")
LANESPLIT_BOOL(offerFacebookCompleted, setOfferFacebookCompleted, "offerFBComplete")
LANESPLIT_BOOL(offerTwitterCompleted, setOfferTwitterCompleted, "offerTwitterComplete")
LANESPLIT_BOOL(offerSigninCompleted, setOfferSigninCompleted, "offerGoogleComplete")
LANESPLIT_BOOL(offerRateCompleted, setOfferRateCompleted, "offerRateComplete")
LANESPLIT_BOOL(offerMultiplayerCompleted, setOfferMultiplayerCompleted, "offerMultiplayerCompleted")
#undef LANESPLIT_INT
#undef LANESPLIT_BOOL

std::string DataController::offerAppCompleted() const { return store().getString("offerApp", ""); }
void DataController::setOfferAppCompletedList(const std::string& value) { store().setString("offerApp", value); }

bool DataController::isOfferAppStarted(const std::string& package) const {
    return store().getBool("offerAppStarted" + package, false);
}
void DataController::setOfferAppStarted(const std::string& package, bool started) {
    store().setBool("offerAppStarted" + package, started);
}

// Whole entries of the ":"-joined list: completing "com.a.b" must not count "com.a" as done.
bool DataController::isOfferAppCompleted(const std::string& package) const {
    // An empty name would search for "::", which the wrapped list contains even with nothing
    // completed; a name with ':' could match across two neighbours.
    if (package.empty() || package.find(':') != std::string::npos) return false;
    const std::string list = ":" + offerAppCompleted() + ":";
    return list.find(":" + package + ":") != std::string::npos;
}

bool DataController::setOfferAppCompleted(const std::string& package) {
    if (package.empty() || package.find(':') != std::string::npos) {
        xDebug::LogError("offer app refused (empty or holds ':'): " + xDebug::Outside(package));
        return false;
    }
    // The first entry is joined to an empty list and becomes ":com.a", so the stored text starts
    // with ':'. Completing a package twice adds it twice, which the lookup tolerates.
    setOfferAppCompletedList(offerAppCompleted() + ":" + package);
    return true;
}

bool DataController::isPromotionPromoted(const std::string& id) const {
    return store().getBool("isPromotionPromoted" + id, false);
}
void DataController::setPromotionPromoted(const std::string& id, bool isPromoted) {
    store().setBool("isPromotionPromoted" + id, isPromoted);
}
