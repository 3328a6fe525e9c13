/*
 * Each frame this code handles the back button, moves the shared steering angle by the rule of the
 * current control mode, holds the gas in automatic acceleration and redraws the nitro bar.
 * Settings are read in awake, so that start can pick the layout that fits them, and a settings
 * event repeats both steps later. Touch handlers set static flags that the next update reads,
 * while menu and nitro presses go out as events for the run to act on. The statics outlive the
 * object, so ResetControls is there to clear them.
 */
#include "riding/input_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/menu_sound_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "menus/dialogs/settings_controller.h"
#include "riding/car_controller.h"
#include "riding/steering_modes.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/in_game_controller.h"
#include "runs/pause_controller.h"
#include "runs/racing_ui_controller.h"

namespace {

// Set by awake, or found on demand by instance(), and cleared when that object is destroyed, so no
// pointer to a dead controller is handed out.
InputController* current = nullptr;

constexpr glm::vec4 pressedTint{1, 1, 1, 0.4f};
constexpr glm::vec4 releasedTint{1, 1, 1, 1};

// Images and objects of the scene may be left unset; this helper and setActive turn such a call
// into a no-op, so callers need no null checks.
void tint(engine::ui::Image* image, const glm::vec4& c) {
    if (image) image->color = c;
}

void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

void uiClick() {
    if (auto* sound = MenuSoundController::instance()) sound->playFromPool(AudioType::UI_CLICK);
}

// TOP -> HOOD -> FRONT -> BACK -> TOP; NONE starts at TOP. Indexed by CameraMode.
constexpr std::array<CameraMode, 5> nextCamera{CameraMode::HOOD, CameraMode::TOP, CameraMode::BACK, CameraMode::FRONT,
                                               CameraMode::TOP};

}  // namespace

InputController* InputController::instance() {
    if (!current && engine::World::exists()) current = engine::World::current().findObjectOfType<InputController>();
    return current;
}

// Static, so it works without a controller in the scene. isHardBrake is left alone because the run
// owns it.
void InputController::ResetControls() {
    steeringAngle = steeringTemp = 0.0f;
    isGasPressed = isBrakePressed = false;
    isSteerPressed = isSteerLeftPressed = isSteerRightPressed = false;
}

void InputController::awake() {
    current = this;
    if (DataController* data = DataController::instance()) {
        // Without a data controller the values already in the members stay in force.
        controlMode = data->controlMode();
        accelerationMode = data->accelerationMode();
        sensitivity = data->sensitivity();
    }
}

void InputController::onEnable() {
    // Dropping the old subscriptions first keeps a repeated enable from handling one event twice.
    subscriptions_.clear();
    if (subscribeHandlers) subscriptions_ = subscribeHandlers(*this);
    subscriptions_.push_back(InGameController::screenTimerBegan.subscribe([this] { screenTimerBegan(); }));
    subscriptions_.push_back(InGameController::screenTimerEnded.subscribe([this] { screenTimerEnded(); }));
    subscriptions_.push_back(DataController::controlChanged.subscribe([this] { controlOrAccelerationChanged(); }));
    subscriptions_.push_back(DataController::accelerationChanged.subscribe([this] { controlOrAccelerationChanged(); }));
    subscriptions_.push_back(DataController::sensitivityChanged.subscribe([this](float v) { sensitivityChanged(v); }));
}

void InputController::onDisable() { subscriptions_.clear(); }

void InputController::onDestroy() {
    // A newer controller may have taken the slot in its awake; only the one still registered may
    // empty it.
    if (current == this) current = nullptr;
}

void InputController::start() {
    selectLayout();
    // A multiplayer run cannot be paused, so the exit button takes the pause button's place.
    if (ApplicationController::currentGameType() == GameType::Multiplayer) {
        setActive(pauseButtonGO, false);
        setActive(exitButtonGO, true);
    }
}

void InputController::update() {
    const float dt = world().time().deltaTime;
    backButton();
    steer(dt);
    // Set again each frame, so a released gas button has no lasting effect in automatic mode.
    // Joystick mode is left out because joystickKeys has already worked out the gas.
    if (controlMode != ControlMode::JOYSTICK && accelerationMode == AccelerationMode::AUTO) isGasPressed = true;
    updateNitroBar();
}

void InputController::backButton() {
    if (!engine::Input::getKeyDown("escape") && !engine::Input::getButtonDown(9)) return;
    // The first open screen or panel that applies takes the back button.
    const RunParts& parts = GameController::parts;
    // An unset hook counts as a closed panel; calling an empty std::function would throw.
    const auto open = [](const std::function<bool()>& isOpen) { return isOpen && isOpen(); };
    if (open(parts.tutorialController.panelOpen)) {
        if (parts.tutorialController.closePanel) parts.tutorialController.closePanel();
    } else if (RacingUIController::isOpen()) {
        RacingUIController::instance()->buttonContinueClicked();
    } else if (SettingsController::isOpen()) {
        SettingsController::hide();
    } else if (GameOverController::isOpen()) {
        homeClicked();
    } else if (PauseController::isOpen) {
        resumeClicked();
    } else {
        pauseClicked();
    }
}

void InputController::steer(float dt) {
    const RunParts::TutorialController& tutorial = GameController::parts.tutorialController;
    // Without a tutorial the step is -1, which matches none of the checks below.
    const int step = tutorial.tutorialStep ? tutorial.tutorialStep() : -1;
    const auto tutorialButtonClicked = [&] {
        if (tutorial.tutorialButtonClicked) tutorial.tutorialButtonClicked();
    };
    switch (controlMode) {
        case ControlMode::GYRO: {
            float target = 0.0f;
            if (engine::Input::state().hasAccelerometer) {
                target = steering::gyroTarget(engine::Input::acceleration().x, sensitivity);
            } else {
                // No tilt sensor on this machine: steer with the keys or the stick instead.
                static bool logged = false;
                // This branch runs every frame, and the exchange lets only the first pass write
                // the log line.
                if (!std::exchange(logged, true)) spdlog::info("no accelerometer: tilt steering uses the keys");
                target = std::clamp(engine::Input::getAxis("Horizontal"), -1.0f, 1.0f);
            }
            // The tutorial looks at the raw target rather than the smoothed angle, so it reacts as
            // soon as the tilt passes 0.4 to the side its step asks for.
            if ((step == 3 && target > 0.4f) || (step == 4 && target < -0.4f)) tutorialButtonClicked();
            steeringAngle = steering::gyro(steeringAngle, target, dt);
            break;
        }
        case ControlMode::STEERING_WHEEL:
            // While the wheel is held, steerDragged alone moves the angle; the return starts once
            // the finger lifts.
            if (!isSteerPressed) steeringAngle = steering::wheelReturn(steeringAngle, dt);
            break;
        case ControlMode::BUTTONS:
            // Two stages: the buttons move steeringTemp, and the angle then follows that value.
            // Both are shared statics, so the target carries over from frame to frame.
            steeringTemp =
                steering::buttonsTarget(steeringTemp, isSteerLeftPressed, isSteerRightPressed, sensitivity, dt);
            steeringAngle = steering::buttons(steeringAngle, steeringTemp, sensitivity, dt);
            break;
        case ControlMode::JOYSTICK:
            steeringAngle = steering::joystick(steeringAngle, engine::Input::getAxis("Horizontal"), sensitivity, dt);
            if ((step == 4 && steeringAngle < 0.0f) || (step == 3 && steeringAngle > 0.0f)) tutorialButtonClicked();
            joystickKeys();
            break;
    }
}

// Lift and nitro act on the press and release edges, so each raises one event per press. Gas and
// brake are read as held states and overwritten every frame, which also replaces whatever the
// touch buttons had set.
void InputController::joystickKeys() {
    using engine::Input;
    const auto& s = Input::state();
    if (Input::getKeyDown("c") || Input::getButtonDown(8)) toggleCamera(true);
    if (Input::getKeyDown("space") || Input::getButtonDown(0)) frontLiftPointerDown();
    if (Input::getKeyUp("space") || s.buttonsUp[0]) frontLiftPointerUp();
    if (Input::getKeyDown("left shift") || Input::getKeyDown("right shift") || Input::getButtonDown(2))
        nitroPointerDown();
    if (Input::getKeyUp("left shift") || Input::getKeyUp("right shift") || s.buttonsUp[2]) nitroPointerUp();
    isGasPressed = accelerationMode == AccelerationMode::AUTO || Input::getKey("up") || Input::getButton(3);
    isBrakePressed = Input::getKey("down") || Input::getButton(1);
}

void InputController::updateNitroBar() {
    if (!nitroBar) return;
    const float left = GameController::nitroTimeLeft;
    // The bar is full at 8 and the colour blends only over its upper half: with 6 left the fill is
    // 0.75 and the colour lies midway between half and full, and from 4 down it stays at
    // barHalfColor.
    nitroBar->fillAmount = left * 0.125f;
    nitroBar->color = glm::mix(barHalfColor, barFullColor, std::clamp(left / 4.0f - 1.0f, 0.0f, 1.0f));
}

void InputController::selectLayout() {
    // A button hidden in mid-press might not report its release, so a layout change lets go of
    // both pedals.
    isGasPressed = isBrakePressed = false;
    for (std::size_t i = 0; i < controlModeMappings.size(); ++i) {
        const auto& m = controlModeMappings[i];
        // Both modes must match, since one control mode can have separate layouts for manual and
        // automatic acceleration. The index is kept so that the pedal handlers tint the images of
        // the visible layout.
        const bool match = m.controlMode == controlMode && m.accelerationMode == accelerationMode;
        setActive(m.rootGO, match);
        if (match) currentMapping = i;
    }
    showNitroButton(true);
    showFrontLiftButton(true);
}

void InputController::gasPressed() {
    isGasPressed = true;
    // currentMapping is empty until a layout has matched, and reading an empty optional is
    // undefined behaviour; the flag is set either way.
    if (currentMapping) tint(controlModeMappings[*currentMapping].gasSprite, pressedTint);
}

void InputController::gasReleased() {
    isGasPressed = false;
    if (currentMapping) tint(controlModeMappings[*currentMapping].gasSprite, releasedTint);
}

void InputController::brakePressed() {
    isBrakePressed = true;
    // The flag serves code that polls the brake, the event code that needs the moment of the
    // press; the flag changes first, so handlers already see the new state.
    brakeButtonPressed.raise();
    if (currentMapping) tint(controlModeMappings[*currentMapping].brakeSprite, pressedTint);
}

void InputController::brakeReleased() {
    isBrakePressed = false;
    brakeButtonReleased.raise();
    if (currentMapping) tint(controlModeMappings[*currentMapping].brakeSprite, releasedTint);
}

void InputController::steerDragged(glm::vec2 pointerDeltaPixels) {
    steeringAngle = steering::wheelDrag(steeringAngle, sensitivity, pointerDeltaPixels.x,
                                        static_cast<float>(engine::Screen::current().width));
}

void InputController::toggleCamera(bool) {
    DataController* data = DataController::instance();
    if (!data) return;
    const auto mode = static_cast<std::size_t>(data->cameraMode());
    // A stored mode beyond the table falls back to TOP instead of indexing past its end; a
    // negative one turns into a huge index and is caught too.
    data->setCameraMode(mode < nextCamera.size() ? nextCamera[mode] : CameraMode::TOP);
}

bool InputController::playerCrashed() const {
    for (auto* car : world().findObjectsOfType<CarController>())
        if (car->carType == CarType::PLAYER && car->carStatus == CarStatus::CRASHED) return true;
    return false;
}

// Reached from the pause button and from the back button. In multiplayer the first press only asks
// for confirmation, and a second one within three seconds leaves the run.
void InputController::pauseClicked() {
    if (ApplicationController::currentGameType() == GameType::Multiplayer) {
        if (exitConfirmationShowing_) {
            homeClicked();
            return;
        }
        exitConfirmationShowing_ = true;
        setActive(exitButtonConfirmationGO, true);
        setActive(cameraButtonGO, false);
        // A countdown left from an earlier press would otherwise hide the new confirmation too
        // soon.
        stopTask(exitConfirmationTask_);
        exitConfirmationTask_ = startTask(exitConfirmationTimeout());
        return;
    }
    // A hidden pause button means that pausing is not allowed now, which also stops the back
    // button during the screen timer or a tutorial step. A scene with no such button can still
    // pause.
    const bool pauseShown = !pauseButtonGO || pauseButtonGO->activeSelf();
    if (!pauseShown || playerCrashed() || ExtraLifeUIController::isOpen) return;
    uiClick();
    // Hidden before the event goes out, so a further press ends at the check above.
    setActive(pauseButtonGO, false);
    pausePressed.raise();
}

// The confirmation borrows the camera button's place; when the time runs out the two swap back and
// the next press asks again.
engine::Task InputController::exitConfirmationTimeout() {
    co_await engine::seconds(3.0f);
    exitConfirmationShowing_ = false;
    setActive(exitButtonConfirmationGO, false);
    setActive(cameraButtonGO, true);
}

// Also called by the back button on the game-over screen and by a confirmed multiplayer exit, so
// all these ways out share one click sound and one event.
void InputController::homeClicked() {
    uiClick();
    homePressed.raise();
}
void InputController::nextClicked() {
    uiClick();
    nextPressed.raise();
}
void InputController::resumeClicked() {
    uiClick();
    resumePressed.raise();
}
void InputController::settingsClicked() {
    uiClick();
    settingsPressed.raise();
}
void InputController::highScoresClicked() {
    uiClick();
    highScoresPressed.raise();
}
void InputController::garageClicked() {
    uiClick();
    garagePressed.raise();
}
void InputController::restartClicked() {
    uiClick();
    restartPressed.raise();
}

// Only a bike with nitro has the nitro and the front-lift buttons.
bool InputController::playerHasNitro() {
    // A missing data controller, an unknown model and an upgraded nitro of zero all count as
    // having none.
    const DataController* data = DataController::instance();
    const CarData* bike = data ? ApplicationController::getCarWithModel(data->lastSelectedCarModel()) : nullptr;
    return bike && bike->upgradedNitro() > 0.0f;
}

// Passing true is only a request, which a bike without nitro turns down; false hides the button in
// every case.
void InputController::showNitroButton(bool state) { setActive(nitroButtonGO, state && playerHasNitro()); }

void InputController::showFrontLiftButton(bool state) { setActive(frontLiftButtonGO, state && playerHasNitro()); }

void InputController::controlOrAccelerationChanged() {
    // The members must be refreshed before selectLayout, which compares the layouts against them.
    if (DataController* data = DataController::instance()) {
        controlMode = data->controlMode();
        accelerationMode = data->accelerationMode();
    }
    selectLayout();
}

void InputController::screenTimerBegan() {
    // Multiplayer is skipped in both timer handlers, so the end of a timer cannot bring back the
    // pause button that start hid.
    if (ApplicationController::currentGameType() != GameType::Multiplayer) setActive(pauseButtonGO, false);
}

void InputController::screenTimerEnded() {
    if (ApplicationController::currentGameType() != GameType::Multiplayer) setActive(pauseButtonGO, true);
}

void InputController::tutorialVisibilityChanged(TutorialStep step) {
    if (step == TutorialStep::NONE) {
        setActive(pauseButtonGO, true);
        showFrontLiftButton(true);
        return;
    }
    // While a step is shown the pause button stays hidden, which makes pauseClicked ignore presses
    // as well.
    setActive(pauseButtonGO, false);
    // In the FRONTLIFT step the lift button is left as it is; every other step shows it if the
    // bike has nitro.
    if (step != TutorialStep::FRONTLIFT) showFrontLiftButton(true);
}
