/*
 * Replaces the whole profile in two ways: clearAll wipes it and puts back a few kept records, and
 * LoadGame wipes it and fills it from a snapshot. Both do the wipe and the writes inside one store
 * transaction and go mostly through the DataController setters, so that cached members follow the
 * store. The application's reset hook is called when the transaction is over.
 */
#include <array>

#include "career/missions_manager.h"
#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "services/game_snapshot_data.h"

using profile::store;

namespace {

// The hook is optional; with none installed this does nothing.
void resetGameContext() {
    if (DataController::resetApplicationGameContext) DataController::resetApplicationGameContext();
}

// Snapshot fields of the tutorial and trainer flags, by the flag they restore.
struct SnapshotFlag {
    DataController::Flag flag;
    bool GameSnapshotData::*field;
};
using F = DataController::Flag;
using S = GameSnapshotData;
// LoadGame uses every slot through its member pointer, so the size must equal the number of rows:
// a spare slot would hold a null pointer. Flags without a row, such as
// ShouldDisplayTrainerForMissionMode, go back to their fallback in flagKeys when a snapshot is
// loaded.
constexpr std::array<SnapshotFlag, 20> snapshotFlags{{
    {F::ShouldDisplayTutorialForControls, &S::shouldDisplayTutorialForControls},
    {F::ShouldDisplayTutorialForHighSpeed, &S::shouldDisplayTutorialForHighSpeed},
    {F::ShouldDisplayTutorialForFrontLift, &S::shouldDisplayTutorialForFrontLift},
    {F::ShouldDisplayTutorialForNitro, &S::shouldDisplayTutorialForNitro},
    {F::ShouldDisplayTrainerForScenario, &S::shouldDisplayTrainerForScenario},
    {F::ShouldDisplayTrainerForFirstMotoBuy, &S::shouldDisplayTrainerForFirstMotoBuy},
    {F::ShouldDisplayFirstRaceFromGarage, &S::shouldDisplayFirstRaceFromGarage},
    {F::ShouldDisplayTrainerForMap, &S::shouldDisplayTrainerForMap},
    {F::ShouldDisplayFirstRaceFromMap, &S::shouldDisplayFirstRaceFromMap},
    {F::ShouldDisplayTrainerForFreeMode, &S::shouldDisplayTrainerForFreeMode},
    {F::ShouldDisplayTrainerForPoliceMode, &S::shouldDisplayTrainerForPoliceMode},
    {F::ShouldDisplayRaceForPoliceMode, &S::shouldDisplayRaceForPoliceMode},
    {F::ShouldDisplayTrainerForCustomizableMode, &S::shouldDisplayTrainerForCustomizableMode},
    {F::ShouldDisplayTrainerForOnlineMode, &S::shouldDisplayTrainerForOnlineMode},
    {F::ShouldDisplayTrainerForCaseOpen, &S::shouldDisplayTrainerForCaseOpen},
    {F::ShouldDisplayTrainerForPolice, &S::shouldDisplayTrainerForPolice},
    {F::ShouldDisplayTrainerForUpgrade, &S::shouldDisplayTrainerForUpgrade},
    {F::ShouldDisplayTrainerForFinalRace, &S::shouldDisplayTrainerForFinalRace},
    {F::ShouldDisplayTrainerForTheEnd, &S::shouldDisplayTrainerForTheEnd},
    {F::ShouldDisplayTutorialForGangSelect, &S::shouldDisplayTutorialForGangSelect},
}};

}  // namespace

void DataController::clearAll() {
    // Everything to be kept is copied into locals before deleteAll, since a getter that reads the
    // store after it would return its default. A new record that should survive needs both a read
    // here and a write in the transaction.
    const bool signin = offerSigninCompleted(), facebook = offerFacebookCompleted(), twitter = offerTwitterCompleted(),
               rate = offerRateCompleted();
    const std::string apps = offerAppCompleted();
    std::array<int, 5> pushIds{};
    for (int n = 1; n <= 5; ++n) pushIds[static_cast<std::size_t>(n - 1)] = pushID(n);
    const int userId = user_id();
    const std::string userPass = pass();
    const int vip = vipPoint();
    const bool customLocked = customizableModeLocked();
    const std::string firstLaunch = store().getString("firstlaunch_check_version", "");

    // One transaction: a crash midway must not leave a wiped profile without its kept records.
    store().transaction([&] {
        store().deleteAll();
        store().setString("firstlaunch_check_version", firstLaunch);
        setOfferSigninCompleted(signin);
        setOfferFacebookCompleted(facebook);
        setOfferTwitterCompleted(twitter);
        setOfferRateCompleted(rate);
        setOfferAppCompletedList(apps);
        for (int n = 1; n <= 5; ++n) setPushID(n, pushIds[static_cast<std::size_t>(n - 1)]);
        setUser_id(userId);
        setPass(userPass);
        setVipPoint(vip);
        setCustomizableModeLocked(customLocked);
    });
    // Called after the transaction, so the hook meets the finished profile and not a half-filled
    // one.
    resetGameContext();
}

void DataController::LoadGame(const GameSnapshotData& s) {
    // One transaction: a restore that dies midway leaves the old profile, not half of each.
    store().transaction([&] {
        store().deleteAll();
        // playerNameChanged is raised from this call, while level, coins and the rest are not yet
        // restored, so a listener should not rely on those.
        setPlayerName(s.PlayerName);
        setLevel(s.Level);
        setUser_id(s.UserID);
        setCurrentMissionId(s.CurrentMissionID);
        setPlayerCountry(s.Country);
        // setVipPoint raises no event, so restored points are not announced as a VIP level gained.
        setVipPoint(s.VipPoint);
        // Through the setter: writing the key behind the cache would let the next coin change
        // write the old balance back.
        setCoins(s.Coins);
        setTickets(s.Tickets);
        store().setString("firstlaunch_check_version", s.FirstLaunchVersion);
        setOfferRateCompleted(s.OfferRateCompleted);
        setOfferFacebookCompleted(s.OfferFacebookCompleted);
        setOfferTwitterCompleted(s.OfferTwitterCompleted);
        setOfferSigninCompleted(s.OfferSigninCompleted);
        setOfferAppCompletedList(s.OfferAppCompleted);
        setCustomizableModeLocked(s.CustomizableModeLocked);
        setLastSelectedCarModel(s.LastSelectedCarModel);
        setShouldDisplayScenarioVideo(s.shouldDisplayScenarioVideo);
        for (const auto& [flag, field] : snapshotFlags) setFlag(flag, s.*field);
        store().setInt("tutorialStep", s.controlTutorialStpes);

        for (const LevelType level : enumValues<LevelType>()) {
            if (!s.currentRaceIdByLevel) {
                // No table: keep each map's own default rather than locking the whole career.
                xDebug::LogError("Error getting currentRaceId for map:" + enumName(level));
                continue;
            }
            const auto found = s.currentRaceIdByLevel->find(static_cast<int>(level));
            // With a table that holds only map 0 at race 3, map 0 gets 3 and every other map gets
            // 0, not the -1 that getCurrentRaceIdForLevel can give for a map without a record.
            setCurrentRaceIdForLevel(level, found == s.currentRaceIdByLevel->end() ? 0 : found->second);
        }
        // Snapshot keys must already hold the map and race part as bonusKey builds it, a map name
        // followed by "_race7" for instance; otherwise getRaceBonusState will not find the record.
        for (const auto& [key, state] : s.raceBonusStateByLevel) store().setBool(key + "_bonus", state);
        for (const auto& [model, owned] : s.purchasedCars) store().setBool("carPurchased_" + model, owned);
        for (const auto& [id, collected] : s.collectedMissions)
            MissionsManager::Mission::setIsCollectedFor(id, collected);
    });
    resetGameContext();
}
