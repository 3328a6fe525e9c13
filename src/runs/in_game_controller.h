#pragma once
// The run HUD, as far as the run's life needs it: the 3-2-1-go countdown that opens and
// resumes a run and raises the two events that start it, and showing or hiding the HUD.
// The readouts (speed, score, multiplier, badges, popups) are the HUD's own work.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"

class InGameController : public engine::Behaviour {
public:
    engine::Object* container = nullptr;
    engine::ui::Text* timerLabel = nullptr;

    static inline engine::Event<> screenTimerBegan;
    static inline engine::Event<> screenTimerEnded;

    static InGameController* instance();
    // Builds the HUD from data/ui/in_game.json under a new root object.
    static InGameController& create(engine::World& world);

    // initTime is waited first only while the in-game advertising experiment is on.
    void startTimer(float initTime);
    bool timerRunning() const { return !timer_.done(); }
    void displayUI();
    void hideUI();

    void awake() override;
    void onDestroy() override;

private:
    engine::Task countdown(float initTime);
    engine::Task step(float hold, float fade, float wait);
    engine::TaskHandle timer_;
    static inline InGameController* _instance = nullptr;
};
