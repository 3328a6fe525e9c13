/*
 * Puts a bike and one traffic car at a time into known positions and checks the outcome: crash,
 * bump, scrape, push or near pass. Some tests hand the bike a contact directly through
 * AIColliderEnter or AIColliderStay. Others let the car find it in lateUpdate or step, which also
 * covers the start and end of a contact. Results are read from the bike's speed and carStatus and
 * from static state in GameController (crash count, recorded events, score). Because that state
 * outlives a test, the fixture takes a baseline and clears the events before each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/mesh_shape.h"
#include "online/ingame_data.h"
#include "riding/input_controller.h"
#include "runs/game_controller.h"
#include "runs/in_game_controller.h"
#include "traffic_fixture.h"

namespace {

// The run controller takes the crashes; an online run records every contact the bike offers.
struct ContactTest : TrafficTest {
    // Value of the static crash count at the last forget(), so crashes() gives a difference and
    // the counter itself need not be reset.
    int crashesBefore = 0;
    void SetUp() override {
        TrafficTest::SetUp();
        world.createObject("GameController")->addComponent<GameController>();
        // Runs after the controller exists, so anything counted or recorded during the set-up
        // stays out of the results.
        forget();
        // With these half sizes the bike at z 100 reaches from 98.9 to 101.1, and at x 1.45 from
        // 0.95 to 1.95. The distances in the tests below are worked out from these numbers.
        bike->halfWidth = 0.5f;
        bike->halfLength = 1.1f;
        bike->transform().localPosition = {1.45f, 0, 100};
        bike->carStatus = CarStatus::NORMAL;
        bike->stats.upgradedHandling = 50;
        InputController::steeringAngle = 0;
    }
    // The status and the events are static. A test that ends in PAUSED would otherwise pass that
    // status on to the next one, so both are put back before the base fixture tears down its
    // world.
    void TearDown() override {
        GameController::setGameStatus(GameStatus::INGAME);
        GameController::multiplayerDataEvents.clear();
        TrafficTest::TearDown();
    }
    // Starts a new measurement within a test. Table tests call it for each row, so crashes() and
    // recorded() describe that row alone.
    void forget() {
        crashesBefore = GameController::crashCount;
        GameController::multiplayerDataEvents.clear();
    }
    int crashes() const { return GameController::crashCount - crashesBefore; }
    // carCrashed of each contact in the recording.
    std::vector<bool> recorded() const {
        // Events of other kinds in the recording are skipped by the cast, so the result has one
        // entry per crash event, in order of recording. An empty vector means that no contact was
        // recorded.
        std::vector<bool> out;
        for (const auto& e : GameController::multiplayerDataEvents)
            if (const auto* crash = dynamic_cast<const IngameDataCrash*>(e.get())) out.push_back(crash->CarCrashed);
        return out;
    }
};

// Each row is a first contact between a bike at speed v and a car at speed w. How much closing
// speed the bike survives at the front shrinks as it rides faster: at 100 a difference of 25 is a
// bump and 30 a crash, at 190 the limit lies between 2.5 and 3, and at 197 between 0.9 and 1. An
// oncoming car or a police car crashes the bike even from the side.
TEST_F(ContactTest, FirstContactOutcomes) {
    enum class Kind { Crash, Bump, Scrape, Push, Nothing };
    struct Case {
        float v, w;
        bool oncoming, police, carCrashed;
        CollisionType side;
        Kind kind;
        // After a bump the bike is slower than the car by half the closing speed: 100 against 75
        // gives 75 - 12.5 = 62.5. After a crash it takes the car's speed, negative for an oncoming
        // car (-60). A scrape, a push or a car that has already crashed leaves the speed as it
        // was.
        float speedAfter;
    };
    using C = CollisionType;
    // An online run with recording switched on, so that the contacts below land in the events that
    // recorded() reads.
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    GameController::isRecording = true;
    const Case cases[] = {
        {100, 75, false, false, false, C::FRONT, Kind::Bump, 62.5f},
        {100, 70, false, false, false, C::FRONT, Kind::Crash, 70},
        {190, 187.5f, false, false, false, C::FRONT, Kind::Bump, 186.25f},
        {190, 187, false, false, false, C::FRONT, Kind::Crash, 187},
        {197, 196.1f, false, false, false, C::FRONT, Kind::Bump, 196.1f - 0.45f},
        {197, 196, false, false, false, C::FRONT, Kind::Crash, 196},
        {100, 60, true, false, false, C::LEFT, Kind::Crash, -60},
        {100, 99, false, true, false, C::RIGHT, Kind::Crash, 99},
        {150, 0, false, false, true, C::FRONT, Kind::Nothing, 150},
        {100, 90, false, false, false, C::LEFT, Kind::Scrape, 100},
        {100, 90, false, false, true, C::RIGHT, Kind::Nothing, 100},
        {100, 110, false, false, false, C::BACK, Kind::Push, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v " + std::to_string(c.v) + " w " + std::to_string(c.w) + " side " +
                     std::to_string(static_cast<int>(c.side)));
        // A row can leave the bike slowed, moved back and in SMALL_HIT. Count, status, speed and
        // position are therefore all set again, or the next contact would start from the wrong
        // state.
        forget();
        bike->carStatus = CarStatus::NORMAL;
        bike->currentSpeed = c.v;
        bike->transform().localPosition.z = 100;
        AIController& car = place(c.police ? "test_police1" : "test_car", 2, 103, c.w);
        // The car's speed w is positive in both directions. This flag alone makes it oncoming for
        // the contact.
        car.isSameDirection = !c.oncoming;
        car.setIsCrashed(c.carCrashed);

        bike->AIColliderEnter(c.side, car);

        EXPECT_NEAR(bike->currentSpeed, c.speedAfter, 1e-3f);
        EXPECT_EQ(crashes(), c.kind == Kind::Crash ? 1 : 0);
        // A bump and a push put the bike into SMALL_HIT. A scrape does not, although it is
        // recorded like them.
        const bool smallHit = c.kind == Kind::Bump || c.kind == Kind::Push ||
                              (c.carCrashed && c.kind == Kind::Nothing && c.side == C::FRONT && c.v - c.w < 30);
        EXPECT_EQ(bike->carStatus == CarStatus::SMALL_HIT, smallHit);
        // A crash is recorded with true and the lighter contacts with false. The comparison with a
        // whole vector also proves that one contact makes exactly one event.
        if (c.kind == Kind::Crash) {
            EXPECT_EQ(recorded(), std::vector<bool>{true});
        }
        if (c.kind == Kind::Bump || c.kind == Kind::Scrape || c.kind == Kind::Push) {
            EXPECT_EQ(recorded(), std::vector<bool>{false});
        }
        if (c.kind == Kind::Nothing) {
            EXPECT_TRUE(recorded().empty());
        }
        if (c.kind == Kind::Bump) {
            // The car's centre is at 103 and its half length is 2, so its rear is at 101. The bump
            // has to move the bike from 100 back to 99.9 or less, where its front end no longer
            // reaches into the car.
            EXPECT_LE(bike->transform().localPosition.z, 103 - 2 - 1.1f + 1e-4f);
        }
        if (c.kind == Kind::Push) {
            // A car that runs into the bike from behind is the one that crashes: it drops from 110
            // to 98, below the bike's 100, so it falls back instead of pushing on.
            EXPECT_TRUE(car.isCrashed());
            EXPECT_FLOAT_EQ(car.speed, 98);
        }
        traffic->makeReusable(car);
    }
}

// Hits a standing car at 120, which is a crash in a running game, and varies the game status
// alone. STARTING counts the crash, while GAMEOVER and PAUSED ignore it.
TEST_F(ContactTest, ContactsCountDuringTheCountdownButNotAfterTheRun) {
    for (const auto& [status, counts] : {std::pair{GameStatus::STARTING, true}, std::pair{GameStatus::GAMEOVER, false},
                                         std::pair{GameStatus::PAUSED, false}}) {
        forget();
        // The STARTING row crashes the bike. Without this reset the later rows would pass merely
        // because a crashed bike takes no new contacts.
        bike->carStatus = CarStatus::NORMAL;
        bike->currentSpeed = 120;
        GameController::setGameStatus(status);
        AIController& car = place("test_car", 2, 103, 0);
        bike->AIColliderEnter(CollisionType::FRONT, car);
        EXPECT_EQ(crashes(), counts ? 1 : 0) << static_cast<int>(status);
        traffic->makeReusable(car);
    }
}

// Uses a police car, which crashes a normal bike even in a side touch at a closing speed of 1, so
// it is the bike's status that holds the contact off. The count runs on over the three rows and
// must stay at zero.
TEST_F(ContactTest, OnlyANormalBikeTakesNewContacts) {
    for (const CarStatus s : {CarStatus::BLINKING, CarStatus::CRASHED, CarStatus::SMALL_HIT}) {
        bike->carStatus = s;
        AIController& car = place("test_police1", 2, 103, 0);
        bike->AIColliderEnter(CollisionType::FRONT, car);
        EXPECT_EQ(crashes(), 0);
        traffic->makeReusable(car);
    }
}

// The smaller of the two overlaps decides the side. A car that reaches 0.2 into the bike along the
// road but 0.5 across it is in front or behind, and one with 0.2 across and 2 along is beside it.
// Equal overlaps count as a side contact.
TEST_F(ContactTest, SideOfANewContact) {
    using C = CollisionType;
    // A RoadRect is given as its lowest x and z followed by width and length, so the first car
    // below covers x -0.5 to 0.5 and z 1.8 to 5.8.
    const RoadRect bikeRect{0, 0, 1, 2};  // x 0..1, z 0..2
    struct Case {
        RoadRect car;
        C side;
    };
    const Case cases[] = {
        {{-0.5f, 1.8f, 1, 4}, C::FRONT},                                  // 0.2 along, 0.5 across
        {{-0.5f, -3.8f, 1, 4}, C::BACK}, {{0.8f, -1, 2, 4}, C::RIGHT},    // 0.2 across, 2 along
        {{-1.8f, -1, 2, 4}, C::LEFT},    {{0.5f, 1.5f, 2, 4}, C::RIGHT},  // 0.5 both ways: a side
        {{-1.5f, 1.5f, 2, 4}, C::LEFT},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.car.overlaps(bikeRect));
        EXPECT_EQ(AIController::contactSide(c.car, bikeRect), c.side) << c.car.x << "," << c.car.z;
    }
    // Overlap is strict: two rectangles that share just an edge are not in contact, so a bike that
    // has been moved back exactly to a car's rear is free of it.
    EXPECT_FALSE((RoadRect{1, 0, 1, 2}.overlaps(bikeRect))) << "touching at an edge";
    EXPECT_FALSE((RoadRect{0, 2, 1, 2}.overlaps(bikeRect)));
}

// The rectangle moves sideways with the tangent of the body's roll, and the tangent grows without
// bound towards 90 degrees. At 89.9 degrees 0.3 * tan(roll) would already be about 172, so the
// angles near a right angle check that the result stays finite and within 2 of the bike's
// position.
TEST_F(ContactTest, ARolledBodyShiftsTheRectangleButNeverOffTheRoad) {
    engine::Object* body = bike->object().createChild("body");
    bike->bodyTransform = &body->transform;
    for (const float roll : {0.0f, 30.0f, 330.0f, 89.9f, 90.0f, 270.0f, -90.0f}) {
        // Angles are tried in both notations, since 330 stands for a lean of -30 and 270 for -90.
        body->transform.localEulerAngles = {0, 0, roll};
        const RoadRect r = bike->rect();
        EXPECT_TRUE(std::isfinite(r.x)) << roll;
        EXPECT_LT(std::fabs(r.centreX() - 1.45f), 2.0f) << roll;
        EXPECT_FLOAT_EQ(r.width, 1.0f);
    }
    body->transform.localEulerAngles = {0, 0, 30};
    // A positive roll moves the centre towards lower x: 0.3 * tan(30) is about 0.173, which gives
    // 1.277.
    EXPECT_NEAR(bike->rect().centreX(), 1.45f - 0.3f * std::tan(glm::radians(30.0f)), 1e-4f);
}

// Follows one contact through lateUpdate, where lastCollision holds the side between frames: NONE
// to FRONT on the first overlap, FRONT while it lasts, and back to NONE when the rectangles part.
// The end of the contact is also what returns the bike from SMALL_HIT to NORMAL.
TEST_F(ContactTest, AContactStartsGoesOnAndEnds) {
    bike->currentSpeed = 100;
    // The centre lands at 103, so the car's rear at 101 reaches 0.1 into the bike, whose front is
    // at 101.1.
    AIController& car = place("test_car", 2, 100 + 1.1f + 2 - 0.1f, 95);  // just touching ahead
    car.lateUpdate();
    EXPECT_EQ(car.lastCollision, CollisionType::FRONT);
    EXPECT_EQ(bike->carStatus, CarStatus::SMALL_HIT);
    bike->transform().localPosition.z = 100;  // the bump put it just behind; ride into it again
    car.lateUpdate();
    EXPECT_EQ(car.lastCollision, CollisionType::FRONT) << "the side stays for the whole contact";
    // By the bump rule the first touch already leaves 95 - 2.5 = 92.5, and the lasting contact
    // must not bring the bike back up to the car's speed.
    EXPECT_LE(bike->currentSpeed, 94.0f);
    car.transform().localPosition.z += 10;
    car.lateUpdate();
    EXPECT_EQ(car.lastCollision, CollisionType::NONE);
    EXPECT_EQ(bike->carStatus, CarStatus::NORMAL);
}

// The car is on the right. Steering left, away from it, gives a strafe speed of 50, while steering
// right into it gives 0. The bike loses 1.3 per second of contact whichever way it steers, so two
// calls of half a second take 100 down to 98.7.
TEST_F(ContactTest, ALastingSideScrapeSlowsAndBlocksSteeringIntoTheCar) {
    bike->currentSpeed = 100;
    world.time().deltaTime = 0.5f;
    AIController& car = place("test_car", 3, 100, 100);
    for (const auto& [steer, strafe] : {std::pair{-1.0f, 50.0f}, std::pair{1.0f, 0.0f}}) {
        InputController::steeringAngle = steer;
        bike->AIColliderStay(CollisionType::RIGHT, car);
        EXPECT_FLOAT_EQ(bike->currentStrafeSpeed, strafe) << steer;
    }
    EXPECT_FLOAT_EQ(bike->currentSpeed, 100 - 2 * 1.3f * 0.5f);
}

// A car can leave the road while it still touches the bike. Recycling must then end the contact,
// or the bike would stay in SMALL_HIT with no car left to release it.
TEST_F(ContactTest, ARecycledCrashedCarEndsItsContactAndForgetsTheSide) {
    bike->currentSpeed = 100;
    AIController& car = place("test_car", 2, 100 + 1.1f + 2 - 0.1f, 95);
    car.lateUpdate();
    ASSERT_EQ(bike->carStatus, CarStatus::SMALL_HIT);
    car.setIsCrashed(true);
    car.speed = 0;
    // Allows two seconds at 60 frames per second and stops as soon as the car is recycled. The
    // bound keeps a car that stays active from hanging the test.
    for (int i = 0; i < 120 && car.isActive; ++i) car.step(1 / 60.0f);
    EXPECT_FALSE(car.isActive) << "recycled after its blinking";
    EXPECT_EQ(car.lastCollision, CollisionType::NONE);
    EXPECT_EQ(bike->carStatus, CarStatus::NORMAL) << "the contact ended with the recycling";

    // Recycled in the middle of a contact: placed again away from the bike, no stale end of
    // contact reaches the bike in its next bump.
    traffic->placeCar(car, 2, 3);
    car.lastCollision = CollisionType::FRONT;
    traffic->makeReusable(car);
    EXPECT_EQ(car.lastCollision, CollisionType::NONE);
    // SMALL_HIT stands here for a bump with some other car. If the recycled car had kept FRONT,
    // its next lateUpdate away from the bike would report the end of a contact and clear this
    // status.
    bike->carStatus = CarStatus::SMALL_HIT;
    traffic->placeCar(car, 0, 50);
    car.lateUpdate();
    EXPECT_EQ(bike->carStatus, CarStatus::SMALL_HIT);
}

// Judges a car whose front end has just fallen behind the bike. The award needs a speed of at
// least 100, a NORMAL bike and a side gap of no more than 0.8. With half widths of 0.9 and 0.5, a
// car at x 3.0 leaves a gap of 3.0 - 1.45 - 1.4 = 0.15.
TEST_F(ContactTest, NearPassWindow) {
    struct Case {
        float bikeSpeed;
        CarStatus status;
        float carX;
        // A bike that is too slow or blinking leaves the car open to be judged later. An award, or
        // a gap that is too wide, settles the car for good.
        bool awarded, stillJudgeable;
    };
    const Case cases[] = {
        {100, CarStatus::NORMAL, 3.0f, true, false},
        {99.9f, CarStatus::NORMAL, 3.0f, false, true},
        {150, CarStatus::BLINKING, 3.0f, false, true},
        {150, CarStatus::NORMAL, 1.45f + 0.9f + 0.5f + 0.8f + 0.01f, false, false},
        {150, CarStatus::NORMAL, 0.0f, true, false},
    };
    // The HUD's popup rises beside the bike, on the side of the passed car.
    InGameController& hud = InGameController::create(world);
    // Gives the x of the first visible popup, or nullopt when none is shown, which compares
    // unequal to every position and so fails the check below.
    const auto popupX = [&hud]() -> std::optional<float> {
        for (engine::ui::Text* t : hud.nearPassTexts)
            if (t->object().activeSelf())
                return t->object().getComponent<engine::ui::RectTransform>()->anchoredPosition.x;
        return std::nullopt;
    };
    for (const Case& c : cases) {
        // Popups of an earlier row are hidden first, so that the one found after the step belongs
        // to this car.
        for (engine::ui::Text* t : hud.nearPassTexts) t->object().setActive(false);
        GameController::selfScore = 0;
        // A near pass is worth 100 at a multiplier of 1, so the multiplier is fixed to keep the
        // expected score independent of earlier awards.
        GameController::selfScoreMultiplier = 1;
        bike->currentSpeed = c.bikeSpeed;
        bike->carStatus = c.status;
        AIController& car = place("test_car", 3, 100 - 2 - 1, 60);  // front end 1 behind the bike
        car.transform().localPosition.x = c.carX;
        car.step(1 / 60.0f);
        EXPECT_EQ(GameController::selfScore, c.awarded ? 100 : 0) << c.bikeSpeed << " " << c.carX;
        EXPECT_EQ(car.canGiveScore, c.stillJudgeable) << c.bikeSpeed << " " << c.carX;
        if (c.awarded) {
            const float side = c.carX > 1.45f ? 1.0f : -1.0f;
            EXPECT_EQ(popupX(), hud.calculateNearPassPosition(side).x) << c.carX;
        }
        traffic->makeReusable(car);
    }
    // The last row earns an award, and the score is static, so it is cleared for the tests that
    // follow.
    GameController::selfScore = 0;
}

}  // namespace
