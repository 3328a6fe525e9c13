/*
 * Checks the three operations that replace much of a profile at once: loading a snapshot,
 * resetting the player, and moving the password out of the profile. Results are mostly read after
 * reopen(), so that the stored state is judged and not values still in memory. A restore counts as
 * a whole: either the snapshot is in the profile or the old data still is.
 */
#include <stdexcept>

#include "career/missions_manager.h"
#include "profile_fixture.h"
#include "services/game_snapshot_data.h"

namespace {

// The progress table is left unset here, which the test on map defaults relies on.
GameSnapshotData snapshot() {
    GameSnapshotData s;
    s.PlayerName = "Ada";
    s.Level = 3.5f;
    s.Coins = 4321;
    s.Tickets = 9;
    s.CurrentMissionID = 12;
    s.VipPoint = 60;
    s.LastSelectedCarModel = "Hornet";
    s.purchasedCars = {{"Hornet", true}};
    s.collectedMissions = {{3, true}};
    s.raceBonusStateByLevel = {{"Desert_race2", true}};
    s.shouldDisplayTutorialForNitro = false;
    s.controlTutorialStpes = 5;
    return s;
}

TEST_F(ProfileTest, RestoredCoinsSurviveTheNextCoinChange) {
    // A balance of 100 is in use before the restore. If it were still cached, adding 10 would
    // store 110; the restored 4321 has to be the base, which gives 4331.
    data->setCoins(100);
    data->LoadGame(snapshot());
    data->AddCoins(10, "SINGLEPLAYER");
    reopen();
    EXPECT_EQ(data->coins(), 4331);
    EXPECT_EQ(data->tickets(), 9);
    EXPECT_EQ(data->playerName(), "Ada");
    EXPECT_FLOAT_EQ(data->level(), 3.5f);
    EXPECT_EQ(data->vipPoint(), 60);
    EXPECT_EQ(data->currentMissionId(), 12);
    EXPECT_FALSE(data->shouldDisplayTutorialForNitro());
    EXPECT_TRUE(data->getRaceBonusState(LevelType::Desert, 2));
    EXPECT_TRUE(store().getBool("carPurchased_Hornet", false));
    EXPECT_TRUE(MissionsManager::Mission::isCollectedFor(3));
    EXPECT_EQ(store().getInt("tutorialStep", 0), 5);
}

TEST_F(ProfileTest, RestoreWithoutProgressTableKeepsEachMapsDefault) {
    data->LoadGame(snapshot());
    // Without a table the maps keep their own defaults, 0 for Village and -1, locked, for City.
    // With a table, a map it does not list reads 0, which means open and not locked.
    EXPECT_EQ(data->getCurrentRaceIdForLevel(LevelType::Village), 0);
    EXPECT_EQ(data->getCurrentRaceIdForLevel(LevelType::City), -1);

    auto withTable = snapshot();
    withTable.currentRaceIdByLevel = std::map<int, int>{{static_cast<int>(LevelType::City), 4}};
    data->LoadGame(withTable);
    EXPECT_EQ(data->getCurrentRaceIdForLevel(LevelType::City), 4);
    EXPECT_EQ(data->getCurrentRaceIdForLevel(LevelType::Winter), 0) << "a map missing from the table starts at 0";
}

TEST_F(ProfileTest, RestoreThatDiesMidwayLeavesTheOldProfile) {
    data->setPlayerName("Old");
    data->setCoins(777);
    // The subscriber throws in the middle of LoadGame, standing in for a process that dies there.
    auto boom = DataController::carChanged.subscribe([](const std::string&) { throw std::runtime_error("died"); });
    EXPECT_THROW(data->LoadGame(snapshot()), std::runtime_error);
    // Dropped before reopening, so the handler cannot throw again when a car change is announced.
    boom.reset();
    reopen();
    EXPECT_EQ(data->playerName(), "Old");
    EXPECT_EQ(data->coins(), 777);
}

TEST_F(ProfileTest, ResetKeepsAccountOffersVipAndTheCustomUnlock) {
    data->setOfferRateCompleted(true);
    data->setOfferAppCompleted("com.a.b");
    data->setPushID(3, 42);
    data->setUser_id(99);
    data->setPass("secret");
    data->setVipPoint(500);
    store().setString("firstlaunch_check_version", "1.4.11");
    data->setPlayerName("Gone");
    data->setHighscore(50);
    // The class-wide count and the key are made to differ on purpose: 7 at the end can come from
    // the class alone, not from the store.
    DataController::setLaunchCount(7);
    store().setInt("launchCount", 0);

    int contextResets = 0;
    // The hook is static and holds a reference to a local variable, so it is cleared before the
    // test returns.
    DataController::resetApplicationGameContext = [&] { ++contextResets; };
    data->clearAll();
    DataController::resetApplicationGameContext = nullptr;
    EXPECT_EQ(contextResets, 1) << "the game context goes back to Village, Day, Racing, one-way";
    // False keeps the class-wide values, which the launch count check at the end needs.
    reopen(false);
    EXPECT_TRUE(data->offerRateCompleted());
    EXPECT_TRUE(data->isOfferAppCompleted("com.a.b"));
    EXPECT_EQ(data->pushID(3), 42);
    EXPECT_EQ(data->user_id(), 99);
    EXPECT_EQ(data->pass(), "secret");
    EXPECT_FALSE(store().has("pass")) << "never in the profile in the clear";
    EXPECT_EQ(data->vipPoint(), 500);
    EXPECT_FALSE(store().getBool("customizableModeIsLocked", true)) << "the VIP unlock became a stored unlock";
    EXPECT_EQ(store().getString("firstlaunch_check_version"), "1.4.11");
    EXPECT_EQ(data->playerName(), "");
    EXPECT_EQ(data->highscore(), 0);
    EXPECT_EQ(DataController::launchCount(), 7) << "the class-wide count outlives the reset";
}

TEST_F(ProfileTest, PassInTheProfileMovesToTheCredentialStore) {
    store().setString("pass", "legacy");
    // The read itself does the move, so it has to come before the two checks on where the password
    // now lies.
    EXPECT_EQ(data->pass(), "legacy");
    EXPECT_FALSE(store().has("pass"));
    EXPECT_EQ(DataController::credentialStore().get("pass"), "legacy");
}

}  // namespace
