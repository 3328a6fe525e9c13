#pragma once
// The pause screen of a run scene: the run's figures so far, with resume, settings and
// restart buttons (their clicks go through the input's events).
#include "engine/core/behaviour.h"
#include "engine/ui/graphics.h"

class PauseController : public engine::Behaviour {
public:
    engine::Object* container = nullptr;
    engine::Object* wrongLaneRowGO = nullptr;
    engine::ui::Text* scorePointsLabel = nullptr;
    engine::ui::Text* distancePointsLabel = nullptr;
    engine::ui::Text* nearpassPointsLabel = nullptr;
    engine::ui::Text* highspeedPointsLabel = nullptr;
    engine::ui::Text* frontliftPointsLabel = nullptr;
    engine::ui::Text* wronglanePointsLabel = nullptr;

    static inline bool isOpen = false;

    static PauseController* instance();
    // Builds the screen from data/ui/pause_screen.json under a new root object (hidden).
    static PauseController& create(engine::World& world);

    void display();
    void hide();

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static inline PauseController* _instance = nullptr;
};

// "N0": the whole number with grouped thousands ("12,345").
std::string groupedThousands(float value);
