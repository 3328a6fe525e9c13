/*
 * Checks what a crash leads to: the bike put back on the road, a lost race, a second-chance offer
 * or the end of the run. Each test calls start() to build a run around a bare bike, reports a
 * crash directly to the game controller, then steps simulated time and reads the results. Much of
 * the state is static and outlives a scene, so the fixture resets it before and after each test,
 * and settings such as the race mode or the advert switch are made before start().
 */
#include <gtest/gtest.h>

#include "core/synced_data.h"

#include <string>

#include "career/store_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "core/store_data.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/run_scenes.h"
#include "services/facades/manager_ads.h"
#include "services/process_state.h"
#include "support/services_start.h"

namespace {

using GC = GameController;
using Popup = ExtraLifeUIController;
constexpr float kFrame = 1 / 60.0f;

// A run scene in game with a bike that stays where it crashed.
struct CrashFixture : ::testing::Test {
    // Destroyed after the destructor body has run, so the static state is cleared while the world
    // still exists.
    engine::World world;
    CarController* bike = nullptr;
    // Copied into the current race by start(), so a later change has no effect until the next
    // start().
    RaceMode raceMode = RaceMode::Normal;
    // Losses the race HUD has recorded for the first Village race.
    int lostRaces() const { return DataController::instance()->getLoseRaceCountForRace(LevelType::Village, 0); }

    // The remote setting that offers the second chance for an advert (off unless a case turns it on).
    static void setWatchAndContinue(bool on) {
        // Changes one flag on a copy and stores the whole set back, which leaves the other
        // settings as they were.
        SyncedData settings = SyncedData::builtIn();
        settings.isWatchAndContinueEnable = on;
        SyncedData::setBuiltIn(settings);
    }

    // Gives the test an in-memory store and fresh class state before content and services are
    // loaded. The advert setting is forced off here, so a test that wants it turns it on between
    // construction and start().
    CrashFixture() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Platform::reset();
        DataController::resetClassState();
        MultiplayerConnection::resetClassState();
        loadRunContent();
        engine::Localization::instance().setLanguage("English");
        setWatchAndContinue(false);
        test::startServices(world, true);
    }
    // Static state would carry over into the next test. The bike pointer in particular refers to
    // an object of this world, which is about to be destroyed.
    ~CrashFixture() override {
        SyncedData::setBuiltIn(SyncedData{});
        GC::parts = {};
        GC::carController = nullptr;
        ApplicationController::setCurrentGameType(GameType::Racing);
        MultiplayerConnection::resetClassState();
        engine::Resources::clear();
        engine::Scenes::clear();
        DataController::resetClassState();
        Orvantis::resetProcessState();
    }
    // Can be called repeatedly in one test: it reloads the scene and makes a new bike each time.
    // On return the run is in game, with 1.6 s of frames behind it.
    void start(GameType type, bool extraLife = false) {
        world.loadSceneNow("village_day");
        DataController::instance()->setSelectedGameType(type);
        // The career race on the shipped catalogue's first race, under the test's rule.
        // The catalogue lives across scene loads, as in the game.
        if (!RacingController::instance()) {
            // Created inactive so that the catalogue is in place before the component is
            // activated.
            engine::Object* races = world.createObject("RacingController", nullptr, false);
            races->addComponent<RacingController>().setCatalogue(RacingController::load());
            races->setActive(true);
        }
        // This is a reference into the catalogue that survives scene loads, so the mode must be
        // written on every start; otherwise a NoCrash case would pass its rule on to the next one.
        RaceData& race = *RacingController::instance()->currentRace();
        race.raceMode = raceMode;
        race.time = 60;  // no elimination falls within the test
        world.frame(kFrame);
        ApplicationController::setCurrentGameType(type);
        bike = &world.createObject("bike")->addComponent<CarController>();
        // A disabled component gets no updates of its own, so the status seen later comes from the
        // crash handling and not from riding.
        bike->setEnabled(false);
        bike->hasExtraLife = extraLife;
        GC::carController = bike;
        run(1.6f);
        // Set by hand so that each test begins in the same state, whatever the opening frames did.
        GC::setGameStatus(GameStatus::INGAME);
    }
    // Steps whole frames, so a part frame rounds up: 0.2 s is 12 frames and run(kFrame) is one.
    // The small tolerance keeps float error in the running sum from adding a frame.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.frame(kFrame);
    }
    // Reports a front collision without any contact, so no traffic is needed.
    void crash() { GC::instance()->playerMadeCrash(CollisionType::FRONT); }
    void click(const std::string& button) { engine::ui::click(world, "ExtraLife/container/buttons/" + button); }
    DataController& data() { return *DataController::instance(); }
    float timeScale() const { return world.time().timeScale; }
};

// Samples each case at 0.9 s, 1.1 s and 1.6 s after the crash. At 0.9 s nothing has been decided,
// by 1.1 s a lost or finished run is over, and by 1.6 s a realigned bike is blinking.
TEST_F(CrashFixture, OutcomeOfACrash) {
    enum class Outcome { Realign, LoseRace, SecondChance, End };
    struct Case {
        GameType type;
        bool extraLife;
        RaceMode mode;
        // Written to the run's ticket count before the crash; 1 means the ticket continue has
        // already been used.
        int continuedWithTicket;
        Outcome outcome;
    };
    // The rows with a used ticket show that multiplayer and elimination races realign without
    // needing an offer, while a mission ends. The two NoCrash rows differ only in the extra life,
    // which turns a lost race into a realign.
    const Case cases[] = {
        {GameType::FreeRide, true, RaceMode::Normal, 0, Outcome::Realign},
        {GameType::Multiplayer, false, RaceMode::Normal, 1, Outcome::Realign},
        {GameType::Racing, false, RaceMode::Elimination, 1, Outcome::Realign},
        {GameType::Racing, false, RaceMode::NoCrash, 0, Outcome::LoseRace},
        {GameType::Racing, true, RaceMode::NoCrash, 0, Outcome::Realign},
        {GameType::FreeRide, false, RaceMode::Normal, 0, Outcome::SecondChance},
        {GameType::Missions, false, RaceMode::Normal, 1, Outcome::End},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " mode " + std::to_string(static_cast<int>(c.mode)));
        raceMode = c.mode;
        start(c.type, c.extraLife);
        // Losses add up over the cases of this loop, so only the difference belongs to this crash.
        const int lostBefore = lostRaces();
        // Set after start() because a run reset zeroes this count.
        GC::ticketContinueCount = c.continuedWithTicket;
        crash();
        EXPECT_EQ(bike->carStatus, CarStatus::CRASHED);
        EXPECT_EQ(GC::crashCount, 1);
        // Holds for every row: an extra life is spent by the crash itself.
        EXPECT_FALSE(bike->hasExtraLife);
        run(0.9f);
        EXPECT_EQ(lostRaces() - lostBefore, 0);
        EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
        run(0.2f);
        EXPECT_EQ(lostRaces() - lostBefore, c.outcome == Outcome::LoseRace ? 1 : 0);
        const bool ended = c.outcome == Outcome::End || c.outcome == Outcome::LoseRace;
        EXPECT_EQ(GC::gameStatus(), ended ? GameStatus::GAMEOVER : GameStatus::INGAME);
        EXPECT_EQ(bike->carStatus, CarStatus::CRASHED);
        run(0.5f);
        EXPECT_EQ(bike->carStatus, c.outcome == Outcome::Realign ? CarStatus::BLINKING : CarStatus::CRASHED);
        EXPECT_EQ(Popup::isOpen, c.outcome == Outcome::SecondChance);
    }
}

TEST_F(CrashFixture, AFreeRideGetsOneTicketContinue) {
    start(GameType::FreeRide);
    ASSERT_EQ(data().tickets(), 1);
    crash();
    ASSERT_TRUE(Popup::isOpen);
    click("ticket");
    EXPECT_FALSE(Popup::isOpen);
    EXPECT_EQ(data().tickets(), 0);
    EXPECT_EQ(bike->carStatus, CarStatus::BLINKING) << "back on the road at once";
    // Ends the blinking by hand, so that the second crash meets a bike in its normal state.
    bike->carStatus = CarStatus::NORMAL;
    crash();
    EXPECT_FALSE(Popup::isOpen);
    run(1.1f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
}

// The samples at 5.9 s and 6.1 s bracket the six seconds. Closing the offer does not end the run
// at once: it is still in game at 6.1 s and over by 7.1 s, with the ticket unspent.
TEST_F(CrashFixture, TheOfferRunsOutAfterSixSecondsAndTheRunEnds) {
    start(GameType::FreeRide);
    crash();
    run(5.9f);
    EXPECT_TRUE(Popup::isOpen);
    run(0.2f);
    EXPECT_FALSE(Popup::isOpen);
    EXPECT_EQ(GC::gameStatus(), GameStatus::INGAME);
    run(1.0f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_EQ(data().tickets(), 1);
}

TEST_F(CrashFixture, TooFewTicketsOpenTheStoreWithTheGameFrozen) {
    start(GameType::FreeRide);
    // Takes away the one ticket a new player has, leaving none to pay with.
    data().AddTickets(-1, "test");
    crash();
    // The price: a number beside the ticket icon.
    EXPECT_EQ(world.find("ExtraLife/container/buttons/ticket/price")->getComponent<engine::ui::Text>()->text, "1");
    EXPECT_TRUE(world.find("ExtraLife/container/buttons/ticket/ticketIcon")->activeSelf());
    click("ticket");
    EXPECT_TRUE(Popup::isOpen);
    EXPECT_EQ(timeScale(), 0.0f);
    ASSERT_TRUE(StoreController::instance()->displayedPage);
    EXPECT_EQ(*StoreController::instance()->displayedPage, StoreTypes::Ticket);
    // Longer than the whole offer, so a countdown that ignored the frozen time scale would have
    // closed it.
    run(10);
    EXPECT_TRUE(Popup::isOpen) << "the countdown stands still";

    // Stands in for a purchase: the ticket is added first, then the event is raised, and the offer
    // answers by setting its countdown to 8 s.
    data().AddTickets(1, "test");
    StoreController::ticketPurchased.raise();
    EXPECT_FLOAT_EQ(Popup::instance()->timerLeft, 8);
    click("ticket");
    EXPECT_EQ(data().tickets(), 0);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(bike->carStatus, CarStatus::BLINKING);
}

// One ticket plus four makes five. The first tap leaves four, and the second, with no frame in
// between, must change neither the tickets nor the continue count.
TEST_F(CrashFixture, ADoubleTapChargesOnce) {
    start(GameType::FreeRide);
    data().AddTickets(4, "test");
    crash();
    // The second tap lands while the popup closes.
    Popup::instance()->buttonContinueWithTicketClicked();
    Popup::instance()->buttonContinueWithTicketClicked();
    EXPECT_EQ(data().tickets(), 4);
    EXPECT_EQ(GC::ticketContinueCount, 1);
}

TEST_F(CrashFixture, AnAdvertContinuesAndTheOfferComesAgain) {
    setWatchAndContinue(true);
    start(GameType::FreeRide);
    crash();
    ASSERT_TRUE(Popup::isOpen);
    EXPECT_FALSE(world.find("ExtraLife/container/buttons/ticket")->activeSelf());
    // Keeps the advert playing beyond the 8 s stepped below, so it ends only when the test
    // completes it.
    engine::Platform::current().ads.advertSeconds = 20;
    click("ad");
    run(8);  // longer than the offer: it waits for the advert
    EXPECT_TRUE(Popup::isOpen);
    EXPECT_TRUE(ManagerAds::inAdvert);
    EXPECT_FALSE(ManagerAds::TryShowRewarded("other", nullptr, nullptr)) << "one advert at a time";
    engine::Platform::current().ads.completeNow();
    EXPECT_TRUE(ManagerAds::inAdvert) << "the close reaches the game a second after the advert's";
    run(1.3f);
    EXPECT_FALSE(ManagerAds::inAdvert);
    // The stamp uses unscaled time. A close about 1 s into the 1.3 s just stepped lies roughly 0.3
    // s back.
    EXPECT_NEAR(ManagerAds::lastAdvertTime, static_cast<float>(world.time().unscaledTime), 0.3f);
    EXPECT_FALSE(Popup::isOpen);
    EXPECT_EQ(bike->carStatus, CarStatus::BLINKING);
    EXPECT_EQ(data().tickets(), 1);

    bike->carStatus = CarStatus::NORMAL;
    crash();
    EXPECT_TRUE(Popup::isOpen) << "an advert does not use up the ticket continue";
}

TEST_F(CrashFixture, ASkippedAdvertLeavesTheOfferRunning) {
    setWatchAndContinue(true);
    start(GameType::FreeRide);
    crash();
    click("ad");
    engine::Platform::current().ads.skipNow();
    run(1.3f);
    EXPECT_TRUE(Popup::isOpen);
    // More than a full six-second offer, so it must have closed even if the countdown began afresh
    // after the skip.
    run(6.1f);
    EXPECT_FALSE(Popup::isOpen);
}

// With no advert ready, the click shows a message and leaves nothing pending, so the countdown is
// not held. The expected text relies on the English language set by the fixture.
TEST_F(CrashFixture, NoAdvertToShowSaysSoAndTheOfferRunsOn) {
    setWatchAndContinue(true);
    start(GameType::FreeRide);
    engine::Platform::current().ads.rewardedReady = false;
    crash();
    click("ad");
    run(kFrame);
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_EQ(PopupController::instance()->messageLabel->text, "NO ADS TO SHOW AT THE MOMENT, PLEASE TRY LATER");
    EXPECT_FALSE(Popup::instance()->advertPending());
    run(6.1f);
    EXPECT_FALSE(Popup::isOpen);
}

TEST_F(CrashFixture, ARewardAfterTheOfferClosedIsIgnored) {
    setWatchAndContinue(true);
    start(GameType::FreeRide);
    crash();
    click("ad");
    click("cancel");
    EXPECT_FALSE(Popup::isOpen);
    engine::Platform::current().ads.completeNow();
    EXPECT_EQ(bike->carStatus, CarStatus::CRASHED);
    // Also covers the second by which an advert's close is delayed, so a late reward would have
    // had its chance to revive the bike.
    run(1.1f);
    EXPECT_EQ(GC::gameStatus(), GameStatus::GAMEOVER);
}

TEST_F(CrashFixture, TheStoreShowsTheTicketPacksAndClosingItLetsTheOfferRunOn) {
    StoreData::setCurrent(StoreData::load());  // the shipped catalogue, as the start reads it
    start(GameType::FreeRide);
    data().AddTickets(-1, "test");
    crash();
    click("ticket");
    ASSERT_TRUE(world.find("Store/container")->activeSelf());
    const auto& packs = StoreData::current().ticketPacks;
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(world.find("Store/container/packs/pack0/tickets")->getComponent<engine::ui::Text>()->text,
              std::to_string(packs.front().ticket) + " tickets");
    EXPECT_EQ(world.find("Store/container/packs/pack0/price")->getComponent<engine::ui::Text>()->text,
              packs.front().price);
    // Read while the store holds the game frozen, so the second stepped after closing is the only
    // time taken off; two frames of slack allow for step timing.
    const float left = Popup::instance()->timerLeft;
    engine::ui::click(world, "Store/container/close");
    EXPECT_FALSE(world.find("Store/container")->activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);
    run(1.0f);
    EXPECT_TRUE(Popup::isOpen);
    EXPECT_NEAR(Popup::instance()->timerLeft, left - 1.0f, 2 * kFrame) << "the offer's countdown runs again";
}

}  // namespace
