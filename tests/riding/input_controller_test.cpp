/*
 * Feeds made-up device states and button calls into InputController and checks the static controls
 * it publishes: steering, gas, brake and the pressed events. A test first calls make() with a
 * control mode, then frame(), which sets the device state and advances the world by one step.
 * Since the steering values are static, tests that compare frame rates reset them for each rate.
 * The pause, online exit and button tests also look at which objects are shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/audio_source.h"
#include "engine/store/key_value_store.h"
#include "ride_state.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "runs/extra_life_ui_controller.h"

namespace {

using IC = InputController;

// A run scene's input with the player data on a fresh store and the interface sounds.
class InputControls : public ::testing::Test {
protected:
    // Declared ahead of the pointers below, which all refer to objects this world owns.
    engine::World world;
    RideState rideState;
    DataController* data = nullptr;
    engine::AudioSource* click = nullptr;
    InputController* input = nullptr;

    // The fresh in-memory store is in place before the DataController is created, so no saved
    // settings from another test are read.
    void SetUp() override {
        engine::Input::reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        data = &world.createObject("data")->addComponent<DataController>();
        // The object is created inactive so that the sound pool can be filled first. Activation
        // then provides the child audio source whose play count clicks() returns.
        auto* sounds = world.createObject("sounds", nullptr, false);
        auto& menu = sounds->addComponent<MenuSoundController>();
        AudioPool pool;
        pool.type = AudioType::UI_CLICK;
        pool.clips = {"click"};
        menu.pool.push_back(pool);
        sounds->setActive(true);
        click = sounds->children().at(0)->getComponent<engine::AudioSource>();
    }
    void TearDown() override { engine::Input::reset(); }
    long clicks() const { return click->playCount; }

    // The modes are stored before the controller is added, and the button objects are assigned
    // before the first frame, when the controller starts to show and hide them. A second call adds
    // another controller, and input then points to the new one.
    InputController& make(ControlMode mode, AccelerationMode acc = AccelerationMode::MANUEL) {
        data->setControlMode(mode);
        data->setAccelerationMode(acc);
        auto* o = world.createObject("input");
        input = &o->addComponent<InputController>();
        input->pauseButtonGO = o->createChild("pause");
        input->nitroButtonGO = o->createChild("nitro");
        input->frontLiftButtonGO = o->createChild("lift");
        input->cameraButtonGO = o->createChild("camera");
        input->exitButtonConfirmationGO = o->createChild("confirm");
        input->exitButtonConfirmationGO->setActive(false);
        return *input;
    }
    // A call without a state means that nothing is held, so keys are released unless they are
    // passed again.
    void frame(float dt, const engine::InputState& s = {}) {
        engine::Input::set(s);
        world.frame(dt);
    }
    void frames(int n, float dt, const engine::InputState& s = {}) {
        for (int i = 0; i < n; ++i) frame(dt, s);
    }
    // Marks the key both as held and as newly pressed, because some controls react to the press
    // and others to the key being down.
    static engine::InputState keyDown(const std::string& k) {
        engine::InputState s;
        s.keys.insert(k);
        s.keysDown.insert(k);
        return s;
    }
};

// In each frame the angle covers 20 * dt of the way to its target. From 0 to 1 that is 0.4 at 50
// frames per second and 0.8 at 25.
TEST_F(InputControls, TiltFollowsTheClampedTargetByTwentyPerSecond) {
    make(ControlMode::GYRO);
    engine::InputState s;
    s.hasAccelerometer = true;
    s.acceleration = {0.3f, 0, 0};  // 0.3 x 6 x 0.6 = 1.08: clamped to 1
    struct Case {
        float fps, afterOneFrame;
    };
    for (const Case c : {Case{50, 0.4f}, Case{25, 0.8f}}) {
        IC::ResetControls();
        frame(1 / c.fps, s);
        EXPECT_NEAR(IC::steeringAngle, c.afterOneFrame, 1e-5) << c.fps << " fps";
    }
}

// The target reaches full right within 1/6 s and falls back five times as fast. The number of
// frames is derived from the rate, 10 at 60 and 5 at 30, so both runs cover the same time and must
// agree.
TEST_F(InputControls, ButtonsRampTheTargetAndTheAngleFollows) {
    make(ControlMode::BUTTONS);
    for (const float fps : {60.0f, 30.0f}) {
        IC::ResetControls();
        input->steerRightPressed(true);
        frames(static_cast<int>(fps / 6), 1 / fps);
        EXPECT_NEAR(IC::steeringTemp, 1, 1e-5) << "1/6 s of right at " << fps;
        EXPECT_TRUE(IC::steeringAngle > 0.3f && IC::steeringAngle < 1) << "the angle lags the target";
        input->steerRightPressed(false);
        frames(static_cast<int>(fps / 30), 1 / fps);
        EXPECT_NEAR(IC::steeringTemp, 0, 1e-5) << "back in 1/30 s at " << fps;

        // With both buttons down the target starts from 0 and must turn negative, the sign for
        // left.
        input->steerLeftPressed(true);
        input->steerRightPressed(true);
        frame(1 / fps);
        EXPECT_LT(IC::steeringTemp, 0) << "left wins";
        input->steerLeftPressed(false);
        input->steerRightPressed(false);
    }
}

// The wheel returns at a constant 5 per second, so it is half way after 0.1 s whether that took 6
// frames or 3.
TEST_F(InputControls, ReleasedWheelReturnsToTheCentreInAFifthOfASecond) {
    make(ControlMode::STEERING_WHEEL);
    for (const float fps : {60.0f, 30.0f}) {
        IC::steeringAngle = 1;
        frames(static_cast<int>(fps * 0.1f), 1 / fps);
        EXPECT_NEAR(IC::steeringAngle, 0.5f, 1e-5) << fps;
        frames(static_cast<int>(fps * 0.1f), 1 / fps);
        EXPECT_NEAR(IC::steeringAngle, 0, 1e-5) << fps;
    }
    // Without the press the wheel would count as released and run back to the centre.
    input->steerPressed(true);
    input->steerDragged({640, 0});  // half the screen width at sensitivity 6: far past full lock
    frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(IC::steeringAngle, 1) << "held: drags move it, clamped";
}

// Without an accelerometer in the state, GYRO mode takes the raw horizontal axis instead. The
// message must not come back in each of the 30 frames, so a second search starts just behind the
// first find.
TEST_F(InputControls, TiltWithoutASensorSteersWithTheKeysAndSaysSoOnce) {
    engine::LogCapture log;
    make(ControlMode::GYRO);
    engine::InputState s;
    s.horizontalRaw = 1;
    frames(30, 1 / 60.0f, s);
    EXPECT_GT(IC::steeringAngle, 0.9f);
    const std::string text = log.text();
    const auto first = text.find("no accelerometer");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("no accelerometer", first + 1), std::string::npos);
}

// In AUTO mode the gas is set again in each frame, so a release or a layout change lasts until the
// next frame at most.
TEST_F(InputControls, AutoAccelerationKeepsTheGasOn) {
    make(ControlMode::BUTTONS, AccelerationMode::AUTO);
    frame(1 / 60.0f);
    input->gasReleased();
    EXPECT_FALSE(IC::isGasPressed);
    frame(1 / 60.0f);
    EXPECT_TRUE(IC::isGasPressed);
    input->controlOrAccelerationChanged();  // the layout selection clears it until the next frame
    EXPECT_FALSE(IC::isGasPressed);
    frame(1 / 60.0f);
    EXPECT_TRUE(IC::isGasPressed);
}

TEST_F(InputControls, JoystickPedalsFollowTheKeysEveryFrame) {
    make(ControlMode::JOYSTICK);
    struct Case {
        const char* key;
        int button;
        bool gas, brake;
    };
    // A button of -1 means none. The last row has neither key nor button and shows that both
    // pedals drop when nothing is held.
    for (const Case c : {Case{"up", -1, true, false}, Case{"down", -1, false, true}, Case{nullptr, 3, true, false},
                         Case{nullptr, 1, false, true}, Case{nullptr, -1, false, false}}) {
        engine::InputState s;
        if (c.key) s.keys.insert(c.key);
        if (c.button >= 0) s.buttons[static_cast<std::size_t>(c.button)] = true;
        // Sets the gas just before the frame, so the rows that expect no gas prove that the frame
        // overwrites it.
        input->gasPressed();  // the on-screen button has no lasting effect here
        frame(1 / 60.0f, s);
        EXPECT_EQ(IC::isGasPressed, c.gas) << (c.key ? c.key : "button");
        EXPECT_EQ(IC::isBrakePressed, c.brake);
    }
}

// The same keys are pressed in both modes, apart from the other shift key. On-screen modes must
// ignore them, or a stray key would act beside the buttons.
TEST_F(InputControls, KeysActOnlyInJoystickMode) {
    int lifts = 0, nitros = 0;
    auto a = IC::frontLiftPressed.subscribe([&] { ++lifts; });
    auto b = IC::nitroPressed.subscribe([&] { ++nitros; });
    make(ControlMode::BUTTONS);
    frame(1 / 60.0f, keyDown("space"));
    frame(1 / 60.0f, keyDown("left shift"));
    frame(1 / 60.0f, keyDown("up"));
    EXPECT_EQ(lifts + nitros, 0);
    EXPECT_FALSE(IC::isGasPressed);

    // The mode is switched on the live controller, so the subscriptions and their counters carry
    // on from zero.
    input->controlMode = ControlMode::JOYSTICK;
    frame(1 / 60.0f, keyDown("space"));
    frame(1 / 60.0f, keyDown("right shift"));
    EXPECT_EQ(lifts, 1);
    EXPECT_EQ(nitros, 1);
}

// The fifth press gives TOP again, which shows that the cycle wraps around. The mode is read back
// from the player data, where the choice is kept.
TEST_F(InputControls, CameraToggleCycles) {
    make(ControlMode::JOYSTICK);
    const CameraMode expected[] = {CameraMode::TOP, CameraMode::HOOD, CameraMode::FRONT, CameraMode::BACK,
                                   CameraMode::TOP};
    for (const auto mode : expected) {
        frame(1 / 60.0f, keyDown("c"));
        EXPECT_EQ(data->cameraMode(), mode);
    }
}

// Both ways to pause are used, the escape key and the button's click, and they must obey the same
// conditions. A refused pause raises no event, and an accepted one raises one event with one click
// sound.
TEST_F(InputControls, PauseIsRefusedWhileCrashedOrWhenTheOfferIsOpen) {
    int pauses = 0;
    auto sub = IC::pausePressed.subscribe([&] { ++pauses; });
    auto& bike = world.createObject("bike")->addComponent<CarController>();
    make(ControlMode::JOYSTICK);
    frame(1 / 60.0f);

    bike.carStatus = CarStatus::CRASHED;
    frame(1 / 60.0f, keyDown("escape"));
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(clicks(), 0) << "no sound either";

    bike.carStatus = CarStatus::NORMAL;
    ExtraLifeUIController::isOpen = true;  // the second-chance offer is on screen
    input->pauseClicked();
    EXPECT_EQ(pauses, 0);

    // This flag is static, so clearing it here also keeps it from blocking the pause in later
    // tests.
    ExtraLifeUIController::isOpen = false;
    frame(1 / 60.0f, keyDown("escape"));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(input->pauseButtonGO->activeSelf());
    input->pauseClicked();
    EXPECT_EQ(pauses, 1) << "the pause button is hidden until the countdown ends";
    // The end of the countdown re-enables pausing, and the next click then counts as the second
    // pause.
    input->screenTimerEnded();
    input->pauseClicked();
    EXPECT_EQ(pauses, 2);
}

// An online run cannot be paused, so the same click opens a confirmation instead and hides the
// camera button. The second click comes after 60 frames, one second, and is taken as leaving.
TEST_F(InputControls, OnlineExitNeedsASecondPressWithinThreeSeconds) {
    int homes = 0;
    auto sub = IC::homePressed.subscribe([&] { ++homes; });
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    make(ControlMode::JOYSTICK);
    frame(1 / 60.0f);
    EXPECT_FALSE(input->pauseButtonGO->activeSelf());

    input->pauseClicked();
    EXPECT_TRUE(input->exitButtonConfirmationGO->activeSelf());
    EXPECT_FALSE(input->cameraButtonGO->activeSelf());
    frames(60, 1 / 60.0f);
    input->pauseClicked();
    EXPECT_EQ(homes, 1);
}

TEST_F(InputControls, ConfirmationLapsesAfterThreeSeconds) {
    int homes = 0;
    auto sub = IC::homePressed.subscribe([&] { ++homes; });
    ApplicationController::setCurrentGameType(GameType::Multiplayer);
    make(ControlMode::JOYSTICK);
    frame(1 / 60.0f);
    input->pauseClicked();
    // 200 frames at 1/60 s are 3.33 s, just past the limit. After that a click opens the
    // confirmation anew instead of leaving.
    frames(200, 1 / 60.0f);
    EXPECT_FALSE(input->exitButtonConfirmationGO->activeSelf());
    EXPECT_TRUE(input->cameraButtonGO->activeSelf());
    input->pauseClicked();
    EXPECT_EQ(homes, 0);
    EXPECT_TRUE(input->exitButtonConfirmationGO->activeSelf());
}

// The lift button follows the nitro: both are shown or hidden together for the selected bike. The
// model is stored before make(), so each controller starts with the right bike.
TEST_F(InputControls, ABikeWithoutNitroShowsNeitherNitroNorLift) {
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    struct Case {
        const char* model;  // the catalogue's first bike has no nitro, its second has
        bool shown;
    };
    for (const Case c : {Case{"Wasp125", false}, Case{"Ferret250", true}}) {
        data->setLastSelectedCarModel(c.model);
        make(ControlMode::BUTTONS);
        frame(1 / 60.0f);
        EXPECT_EQ(input->nitroButtonGO->activeSelf(), c.shown);
        EXPECT_EQ(input->frontLiftButtonGO->activeSelf(), c.shown);
    }
}

}  // namespace
