#pragma once
// The run scene's input: turns the chosen control mode into one shared steering value
// and the gas and brake flags, shows the matching on-screen layout, handles the
// on-screen buttons, the back button and, in joystick mode, keys and gamepad, and
// raises an event for every button the run acts on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"

struct ControlModeMapping {
    std::string id;
    ControlMode controlMode = ControlMode::JOYSTICK;
    engine::Object* rootGO = nullptr;
    AccelerationMode accelerationMode = AccelerationMode::MANUEL;
    engine::ui::Image* gasSprite = nullptr;
    engine::ui::Image* brakeSprite = nullptr;
};

// Steps of the control tutorial as its visibility event reports them.
enum class TutorialStep : int { NONE = 0, CONTROLS = 1, HIGHSPEED = 2, FRONTLIFT = 3, NITRO = 4 };

class InputController : public engine::Behaviour {
public:
    engine::Transform* carContainerTransform = nullptr;
    engine::Transform* carBodyTransform = nullptr;
    ControlMode controlMode = ControlMode::JOYSTICK;
    AccelerationMode accelerationMode = AccelerationMode::MANUEL;
    std::vector<ControlModeMapping> controlModeMappings;
    std::optional<std::size_t> currentMapping;  // index into controlModeMappings
    engine::Object* frontLiftButtonGO = nullptr;
    engine::Object* nitroButtonGO = nullptr;
    engine::Object* cameraButtonGO = nullptr;
    engine::Object* pauseButtonGO = nullptr;
    engine::Object* exitButtonGO = nullptr;
    engine::Object* exitButtonConfirmationGO = nullptr;
    engine::ui::Image* nitroBar = nullptr;
    glm::vec4 barFullColor{0.2f, 0.8f, 1.0f, 1.0f};
    glm::vec4 barHalfColor{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 barEmptyColor{1.0f, 0.2f, 0.2f, 1.0f};
    float sensitivity = 6.0f;

    // Shared state, read directly by the bike, the cameras and the cockpit.
    static inline float steeringAngle = 0.0f;
    static inline float steeringTemp = 0.0f;
    static inline bool isGasPressed = false;
    static inline bool isBrakePressed = false;
    static inline bool isHardBrake = false;  // set and cleared by the run
    static inline bool isSteerPressed = false;
    static inline bool isSteerLeftPressed = false;
    static inline bool isSteerRightPressed = false;

    static inline engine::Event<> frontLiftPressed, frontLiftReleased;
    static inline engine::Event<> nitroPressed, nitroReleased;
    static inline engine::Event<> brakeButtonPressed, brakeButtonReleased;
    static inline engine::Event<> pausePressed, resumePressed, nextPressed, settingsPressed;
    static inline engine::Event<> restartPressed, homePressed, highScoresPressed, garagePressed;

    static InputController* instance();
    static void ResetControls();

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    // On-screen controls.
    void gasPressed();
    void gasReleased();
    void brakePressed();
    void brakeReleased();
    void steerPressed(bool isPressed) { isSteerPressed = isPressed; }
    void steerLeftPressed(bool isPressed) { isSteerLeftPressed = isPressed; }
    void steerRightPressed(bool isPressed) { isSteerRightPressed = isPressed; }
    void steerDragged(glm::vec2 pointerDeltaPixels);
    void frontLiftPointerDown() { frontLiftPressed.raise(); }
    void frontLiftPointerUp() { frontLiftReleased.raise(); }
    void nitroPointerDown() { nitroPressed.raise(); }
    void nitroPointerUp() { nitroReleased.raise(); }
    void toggleCamera(bool fromButton);
    void pauseClicked();
    void homeClicked();
    void nextClicked();
    void resumeClicked();
    void settingsClicked();
    void highScoresClicked();
    void garageClicked();
    void restartClicked();

    static bool playerHasNitro();
    void showNitroButton(bool state);
    void showFrontLiftButton(bool state);

    // Handlers of the settings', the HUD's and the tutorial's events.
    void controlOrAccelerationChanged();
    void sensitivityChanged(float newSensitivity) { sensitivity = newSensitivity; }
    void screenTimerBegan();
    void screenTimerEnded();
    void tutorialVisibilityChanged(TutorialStep step);

    // Subscriptions the run scene makes for this object while it is enabled.
    static inline std::function<std::vector<engine::Subscription>(InputController&)> subscribeHandlers;

private:
    void selectLayout();
    void backButton();
    void steer(float dt);
    void joystickKeys();
    void updateNitroBar();
    bool playerCrashed() const;
    engine::Task exitConfirmationTimeout();

    std::vector<engine::Subscription> subscriptions_;
    bool exitConfirmationShowing_ = false;
    engine::TaskHandle exitConfirmationTask_;
};
