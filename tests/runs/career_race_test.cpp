/*
 * Checks how a career race is settled: live places, the finish, timed expiry, eliminations,
 * losses, bonus tickets and the celebration on the race end. The tests start a race through the
 * fixture, place the racers by distance or shorten the race timer, and then let one frame or a
 * short run decide the outcome. Results are read back from the racer cursors, the static win
 * flags, the game status and the saved player data. Since racers move as soon as frames run,
 * distances have to be placed right before the frame that judges them. Where a result comes with a
 * delay, the tests look at the status on both sides of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/game_clock.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/walk.h"
#include "runs/career_race_fixture.h"

namespace {

using HUD = RacingUIController;

TEST(RaceTimeText, MinutesSecondsAndHundredths) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75.5f, "01:15:50"},   {0.0f, "00:00:00"},    {59.9996f, "01:00:00"},
                 {59.994f, "00:59:99"}, {62.345f, "01:02:34"}, {3600.0f, "00:00:00"}};
    // The cases fix both the cut and the carry. 59.994 s keeps its 99 hundredths and does not
    // round up to a minute, yet 59.9996 s, a hair below sixty, reads as a full minute. There is no
    // hours field, so 3600 s wraps to zero.
    for (const auto& c : cases) EXPECT_EQ(HUD::timeToString(c.seconds), c.text) << c.seconds;
}

// Village race 2: three rivals.
TEST_F(CareerRaceTest, LivePositionsCountOnlyRacersStrictlyAheadAndSkipSettledPlaces) {
    startRace(LevelType::Village, 2);
    ASSERT_EQ(hud->racerCursors.size(), 4u);
    const struct {
        float km[4];
        int positions[4];
    } cases[] = {
        {{1.0f, 1.2f, 0.8f, 0.9f}, {2, 1, 4, 3}},
        {{1.0f, 1.0f, 0.5f, 1.0f}, {1, 1, 4, 1}},  // ties share the place
        {{0.7f, 0.7f, 0.7f, 0.7f}, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // All four are placed before any place is read, because each place depends on the other
        // distances. In the first row only 1.2 km is ahead of the player's 1.0 km, so the player
        // reads 2.
        for (int i = 0; i < 4; ++i) place(i, c.km[i]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(hud->getRacePosition(i), c.positions[i]) << "racer " << i;
    }
    // A settled first place is never taken again: tied racers then read 2.
    for (int i = 0; i < 4; ++i) place(i, 0.7f);
    racer(3).finalPos = 1;
    EXPECT_EQ(hud->getRacePosition(0), 2);
    racer(2).finalPos = 2;
    // With places 1 and 2 both settled, the first one still free is 3, though nobody is strictly
    // ahead.
    EXPECT_EQ(hud->getRacePosition(0), 3);
}

TEST_F(CareerRaceTest, PassingTheFinishWinsAndAdvancesTheMap) {
    startRace(LevelType::Village, 0);
    place(1, 1.0f);
    // The race distance is in metres and place takes kilometres, so this is 10 m past the line.
    place(0, race().distance / 1000.0f + 0.01f);
    world.frame(kFrame);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_TRUE(HUD::isWin);
    EXPECT_EQ(racer(0).finalPos, 1);
    EXPECT_EQ(racer(1).finalPos, 2);
    // The rival has not arrived when the race is settled, so its time must lie in the future.
    EXPECT_GT(racer(1).finalTime, GameController::gameTime());  // estimated at its top speed
    EXPECT_EQ(DataController::instance()->wins(), 1);
    run(1.6f);  // the result cards
    EXPECT_TRUE(HUD::isOpen());
    // The progress is checked twice, in the map held in memory and in the saved player data.
    EXPECT_EQ(racing->getMapFromLevelType(LevelType::Village)->lastRaceId, 1);
    EXPECT_EQ(DataController::instance()->getCurrentRaceIdForLevel(LevelType::Village), 1);
    // The win is celebrated: pieces thrown up that fall back and fade.
    auto* burst = world.find("RacingHUD/raceEnd/particles")->getComponent<engine::ui::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    ASSERT_GT(burst->alive(), 0u);
    const auto heights = [&] {
        std::vector<float> y;
        for (const auto& piece : burst->object().children())
            y.push_back(piece->getComponent<engine::ui::RectTransform>()->anchoredPosition.y);
        return y;
    };
    const std::vector<float> thrown = heights();
    run(0.3f);
    const std::vector<float> flying = heights();
    // Heights are compared piece by piece across the two moments, so no piece may have gone in
    // between.
    ASSERT_EQ(flying.size(), thrown.size());
    // y grows downwards here, so a negative height is above the starting point.
    EXPECT_TRUE(std::ranges::any_of(flying, [](float y) { return y < -20.0f; })) << "thrown upwards";
    run(1.6f);  // the menus: continue opens the results screen
    engine::ui::click(world, "RacingHUD/raceEnd/clickArea");
    EXPECT_FALSE(HUD::isOpen());
    // No piece outlives the burst's lifetime, so after that long none may be left.
    run(burst->lifetime);
    EXPECT_EQ(burst->alive(), 0u) << "every piece fades out and goes";
}

TEST_F(CareerRaceTest, ARivalFirstOverTheLineLosesTheRace) {
    startRace(LevelType::Village, 0);
    place(1, race().distance / 1000.0f + 0.05f);
    place(0, 1.0f);
    world.frame(kFrame);
    EXPECT_TRUE(racer(1).raceEnded);
    EXPECT_EQ(racer(1).finalPos, 1);
    // A rival's finish settles only that rival, and the player rides on for the second place.
    EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
    place(0, race().distance / 1000.0f + 0.01f);
    world.frame(kFrame);
    EXPECT_EQ(racer(0).finalPos, 2);
    EXPECT_FALSE(HUD::isWin);
    EXPECT_EQ(DataController::instance()->getLoseRaceCountForRace(LevelType::Village, race().id), 1);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::GAMEOVER);  // first loss: straight to the race end
    EXPECT_EQ(racing->getMapFromLevelType(LevelType::Village)->lastRaceId, 0);
}

// The finish-in-time bonus is won at exactly the bonus time, lost just after.
TEST_F(CareerRaceTest, FinishInTimeBonusAtExactlyTheBonusTime) {
    for (const float late : {0.0f, 0.5f}) {
        startRace(LevelType::Village, 0);
        ASSERT_EQ(race().bonusType, RaceBonusType::WhenFinishInTime);
        // The start is moved back so that the elapsed time is exactly the bonus time, plus the
        // delay under test. At world time 100 with a bonus time of 60, the start is 40 for the
        // first case and 39.5 for the second, half a second too late.
        GameController::gameStartTime = static_cast<float>(world.time().time) - race().bonusTime - late;
        place(1, 0.1f);
        place(0, race().distance / 1000.0f + 0.01f);
        // Called directly, because a whole frame would first advance the clock past the exact
        // bonus time.
        hud->lateUpdate();
        EXPECT_TRUE(HUD::isWin);
        EXPECT_EQ(HUD::isBonusWin, late == 0.0f) << late;
    }
}

TEST_F(CareerRaceTest, TimedRaceExpirySettlesOnceAsLost) {
    startRace(LevelType::Village, 4);
    ASSERT_EQ(race().raceMode, RaceMode::Timed);
    // The timer runs out in the second frame, well within the 0.2 s that follow.
    hud->raceTimer = 0.02f;
    run(0.2f);
    EXPECT_TRUE(racer(0).raceEnded);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);  // lost 0.5 s later
    run(0.5f);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_FALSE(HUD::isWin);
    run(1.0f);
    // After another second the loss is still counted once, so the expired timer does not settle
    // the race again.
    EXPECT_EQ(DataController::instance()->getLoseRaceCountForRace(LevelType::Village, race().id), 1);
    run(1.0f);
    // A lost race's card never wears the winner's look, even in first place.
    engine::Object* card = world.find("RacingHUD/raceEnd/racers/card0");
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->transform.localScale.x, 1.0f);
    EXPECT_FALSE(world.find("RacingHUD/raceEnd/racers/card0/glow")->activeSelf());
    EXPECT_TRUE(world.find("RacingHUD/raceEnd/loser")->activeSelf());
}

// Desert race 2: an elimination race against three rivals.
struct EliminationTest : CareerRaceTest {
    void SetUp() override {
        startRace(LevelType::Desert, 2);
        ASSERT_EQ(race().raceMode, RaceMode::Elimination);
        ASSERT_EQ(hud->racerCursors.size(), 4u);
    }
    void expire() {
        // The timer is set below the length of one frame, so the next frame ends the period. It
        // has to be set again each time because the period restarts.
        hud->raceTimer = 0.001f;
        world.frame(kFrame);
    }
};

TEST_F(EliminationTest, TheLastRacerDropsEachPeriodAndTheLastRivalGivesAWinASecondLater) {
    // The distances give the order of the drops: racer 2 at 0.8 km, then racer 3 at 0.9 km, then
    // racer 1 at 1.2 km. They are placed only once, as the gaps of at least 100 m cannot close in
    // three frames.
    const float km[] = {1.5f, 1.2f, 0.8f, 0.9f};
    for (int i = 0; i < 4; ++i) place(i, km[i]);
    expire();
    EXPECT_TRUE(racer(2).eliminated);
    EXPECT_EQ(racer(2).finalPos, 4);
    EXPECT_FALSE(racer(2).aiController->isActive);
    const auto& onRoad = TrafficController::instance()->activeAI;
    EXPECT_EQ(std::find(onRoad.begin(), onRoad.end(), racer(2).aiController), onRoad.end())
        << "an eliminated rival leaves the road and the lane queries";
    EXPECT_FLOAT_EQ(hud->raceTimer, race().time);  // the period restarts
    EXPECT_NE(hud->messageLabel->text.find("eliminated"), std::string::npos);
    expire();
    EXPECT_TRUE(racer(3).eliminated);
    EXPECT_EQ(racer(3).finalPos, 3);
    expire();
    EXPECT_TRUE(racer(1).eliminated);
    EXPECT_EQ(racer(1).finalPos, 2);
    EXPECT_FALSE(racer(0).eliminated);
    // The two runs bracket the delay of one second: still riding after 0.9 s, settled after 1.1 s.
    run(0.9f);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
    run(0.2f);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_TRUE(HUD::isWin);
    EXPECT_TRUE(HUD::isBonusWin);  // no nitro used
    EXPECT_EQ(racer(0).finalPos, 1);
}

TEST_F(EliminationTest, ThePlayerDroppedLosesASecondLater) {
    // The player is last at 0.5 km, so the first period already drops them, in place 4 of 4.
    const float km[] = {0.5f, 1.2f, 0.8f, 0.9f};
    for (int i = 0; i < 4; ++i) place(i, km[i]);
    expire();
    EXPECT_TRUE(racer(0).eliminated);
    EXPECT_EQ(racer(0).finalPos, 4);
    run(0.9f);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::INGAME);
    run(0.2f);
    EXPECT_EQ(GameController::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_FALSE(HUD::isWin);
}

// The first loss of a normal race goes to the race end, the second opens the offer to
// skip it; a boss race never offers.
TEST_F(CareerRaceTest, SecondLossOfANormalRaceOffersTheSkipButABossRaceNever) {
    const struct {
        int race;
        int earlierLosses;
        bool offer;
    } cases[] = {{0, 0, false}, {0, 1, true}, {0, 4, true}, {5, 1, false}, {5, 3, false}};
    for (const auto& c : cases) {
        startRace(LevelType::Village, c.race);
        for (int i = 0; i < c.earlierLosses; ++i)
            DataController::instance()->addLoseRaceForRace(LevelType::Village, race().id);
        // With one earlier loss booked, this one is the second and opens the offer. Race 5 opens
        // none even after three.
        hud->lostRacingDelayed();
        EXPECT_EQ(ExtraLifeUIController::isOpen, c.offer) << "race " << c.race << " losses " << c.earlierLosses;
        EXPECT_EQ(GameController::gameStatus(), c.offer ? GameStatus::INGAME : GameStatus::GAMEOVER);
        // A late settlement while the offer is open changes nothing.
        hud->winRacingDelayed();
        EXPECT_FALSE(HUD::isWin);
        // The open state is static, so the offer is closed before the next row. Rows that never
        // opened one may have no controller at all.
        if (ExtraLifeUIController::instance()) ExtraLifeUIController::instance()->hide();
    }
}

TEST_F(CareerRaceTest, DailyRaceTicketsByBonusDay) {
    const int tickets[] = {1, 1, 1, 1, 1, 2, 3, 3};  // bonus days 0 to 7; day 0 pays as day 1
    game_clock::pinTrustedLocal(makeDate(2026, 3, 14, 15, 30));
    for (int day = 0; day <= 7; ++day) {
        // The race is started with a day held to 1 to 6, and the day under test is put back before
        // the win. Day 0 thus starts as 1 and day 7 as 6, while the tickets are still paid for 0
        // and 7.
        startRace(LevelType::Village, 0, RacingType::DailyRacing, std::clamp(day, 1, 6));
        racing->currentBonusDay = day;
        DataController& data = *DataController::instance();
        // Tickets add up over the days, so only the difference counts.
        const int before = data.tickets();
        hud->winRacingDelayed();
        EXPECT_EQ(data.tickets() - before, tickets[day]) << "bonus day " << day;
        EXPECT_EQ(data.lastClaimedDailyBonusDayNumber(), day);
        EXPECT_EQ(shortDateText(data.nextBonusDate()), "03/15/2026");
    }
    // The pinned clock is global and would otherwise stay fixed for later tests.
    game_clock::pinTrustedLocal(std::nullopt);
}

}  // namespace

namespace {

bool overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0
    // to 10 and one from 10 to 20 give false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool under(const engine::Object* o, const engine::Object* ancestor) {
    // The climb starts at the object itself, so an object counts as under itself. A null object
    // gives false.
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// A won race throws its confetti over the result cards: a piece flying across a card is drawn
// after it.
TEST_F(CareerRaceTest, TheWinnersConfettiFliesOverTheResultCards) {
    startRace(LevelType::Village, 0);
    place(1, 1.0f);
    place(0, race().distance / 1000.0f + 0.01f);
    run(1.8f);
    ASSERT_TRUE(RacingUIController::isOpen());
    ASSERT_TRUE(HUD::isWin);
    const engine::Object* particles = world.find("RacingHUD/raceEnd/particles");
    const engine::Object* cards = world.find("RacingHUD/raceEnd/racers");
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(particles->activeInHierarchy());
    // Pieces thrown at the start have fallen away; a second burst flies over the cards.
    particles->getComponent<engine::ui::ParticleBurst>()->emit();
    run(0.3f);
    // The walk lists elements in drawing order, so a higher index is painted over a lower one.
    const std::vector<engine::ui::Element> drawn = engine::ui::walk(world);
    bool crossed = false;
    for (std::size_t p = 0; p < drawn.size(); ++p) {
        if (drawn[p].object->parent() != particles) continue;
        for (std::size_t c = 0; c < drawn.size(); ++c) {
            const auto* graphic = drawn[c].object->getComponent<engine::ui::Image>();
            // Only images under the cards are compared, and only where the piece really crosses
            // them. Elsewhere the drawing order does not matter.
            if (!graphic || !under(drawn[c].object, cards) || !overlap(drawn[p].rect, drawn[c].rect)) continue;
            crossed = true;
            EXPECT_GT(p, c) << "a piece is drawn under card part " << drawn[c].object->name;
        }
    }
    // Without a crossing the loop would check nothing and the test would pass empty.
    EXPECT_TRUE(crossed) << "no piece crossed a card";
}

}  // namespace
