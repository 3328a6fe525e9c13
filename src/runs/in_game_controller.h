/*
 * Holds the HUD's widgets, state and tasks in one component. create() fills the widget pointers,
 * start() picks up the bike and the unit, and update() refreshes the readouts from then on.
 * Gameplay code calls in through startTimer(), playNearMissAnimation() and displayBrokenGlass(),
 * and learns of the countdown through two static events.
 */
#pragma once
// The in-race HUD: speed, score, distance, the multiplier, high-speed and wrong-lane badges,
// near-miss popups, the 3-2-1-go countdown that opens and resumes a run (on real time, so it
// runs while the game is paused) and the cracked glass of the cockpit cameras.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

class CarController;
class NotificationWidget;

class InGameController : public engine::Behaviour {
public:
    using FormattedDistanceDelegate = std::function<std::string()>;

    // From the layout.
    engine::Object* container = nullptr;
    engine::Object* brokenGlassLeftGO = nullptr;  // raw images; the tint's alpha is "_Alpha"
    engine::Object* brokenGlassRightGO = nullptr;
    engine::ui::Text* timerLabel = nullptr;
    engine::ui::RectTransform* scoreRect = nullptr;
    engine::ui::Text* scoreValueLabel = nullptr;
    engine::ui::Text* multiplierValueLabel = nullptr;
    engine::ui::Image* multiplierBG = nullptr;
    engine::ui::Image* multiplierFG = nullptr;
    engine::ui::RectTransform* speedRect = nullptr;
    engine::ui::Text* speedValueLabel = nullptr;
    engine::ui::Text* speedUnitLabel = nullptr;
    engine::ui::Text* highSpeedValueLabel = nullptr;
    engine::ui::Image* highSpeedBG = nullptr;
    engine::ui::RectTransform* distanceRect = nullptr;
    engine::ui::Text* distanceValueLabel = nullptr;
    engine::ui::Text* distanceUnitLabel = nullptr;
    engine::ui::Text* wrongLaneValueLabel = nullptr;
    engine::ui::Image* wrongLaneBG = nullptr;
    engine::ui::RectTransform* nearPassContainer = nullptr;
    // A pool used in turn, not tied to lanes; nearPassPositions is the list indexed by lane, so
    // the two may differ in length.
    std::vector<engine::ui::Text*> nearPassTexts;
    std::vector<glm::vec2> nearPassPositions;
    glm::vec4 nearPassColor{117.0f, 206.0f, 130.0f, 1.0f};  // saturates to white
    glm::vec4 greenColor{0.3f, 0.73f, 0.0f, 1.0f};

    // Run time.
    CarController* carController = nullptr;
    bool speedUnitKMH = true;
    bool isUIUpdatesLimited = false;
    // This flag and the two after it record what is on screen, not what the game says;
    // refreshReadouts() compares both to find a change.
    bool scoreMultiplierIsActive = false;
    bool highSpeedIsActive = false;
    bool wrongWayIsActive = false;
    FormattedDistanceDelegate GetFormattedDistanceTxt;
    // Includes the leading slash and is already in the chosen unit, ready to append.
    std::string formattedMapDistanceString;

    // Game time before which a limited refresh is skipped. Static, so it carries over from one HUD
    // to the next.
    static inline float nextUIUpdate = 0;
    static inline int currentNearPassIndex = 0;
    // Both events are static, so listeners need no HUD to subscribe. This one is raised after any
    // initial wait, just before the "3".
    static inline engine::Event<> screenTimerBegan;
    static inline engine::Event<> screenTimerEnded;

    static InGameController* instance();
    // Builds the HUD from data/ui/in_game.json under a new root object.
    static InGameController& create(engine::World& world);

    void startTimer(float initTime);
    // Also true during the initial wait and while "go" fades.
    bool timerRunning() const { return !timer_.done(); }
    void displayUI();
    void hideUI();
    // The type of the first argument picks the overload: 1.0f is a side, 1 is a lane index. A
    // plain double such as 1.0 is ambiguous and does not compile.
    void playNearMissAnimation(float direction, int score);
    void playNearMissAnimation(int laneIndex, int score);
    glm::vec2 calculateNearPassPosition(float direction) const;
    void displayBrokenGlass(bool isLeft);
    void speedUnitChanged(bool newUnit);
    std::string GetDistanceTxtKmh() const;
    std::string GetDistanceTxtMph() const;
    void showMultiplier();
    void hideMultiplier();
    void showhighSpeedDuration();
    void hidehighSpeedDuration();
    void showWrongLaneDuration();
    void hideWrongLaneDuration();
    void disableNotification(NotificationWidget& notificationWidget);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Task countdown(float initTime);
    engine::Task nearMiss(engine::ui::Text* text, glm::vec2 from);
    engine::Task brokenGlass(engine::Object* overlay);
    void popup(glm::vec2 from, int score);
    void refreshReadouts();
    CameraMode cameraMode() const;
    float bikeInViewport() const;
    engine::TaskHandle timer_;
    // Entry i animates nearPassTexts[i]; popup() keeps the sizes equal.
    std::vector<engine::TaskHandle> popupTasks_;
    // Index 0 is the left glass, 1 the right.
    engine::TaskHandle glassTasks_[2];
    engine::Subscription unitSubscription_;
    static inline InGameController* _instance = nullptr;
};
