#pragma once
// The extra HUD of a police chase: police lights that grow as the nearest police car behind
// the bike closes in, the police difficulty as a bar and a number, the police cars eliminated
// and one badge per police level with the count of its cars on the road. Outside police
// chases it switches itself off before its first frame.
#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

class PoliceUIController : public engine::Behaviour {
public:
    // From the layout.
    engine::Object* policeContainer = nullptr;
    engine::ui::CanvasGroup* policeLights = nullptr;
    engine::ui::Image* difficultyFG = nullptr;
    engine::ui::Text* difficultyLabel = nullptr;
    engine::Object* police1 = nullptr;
    engine::Object* police2 = nullptr;
    engine::Object* police3 = nullptr;
    engine::ui::Text* police1Value = nullptr;
    engine::ui::Text* police2Value = nullptr;
    engine::ui::Text* police3Value = nullptr;
    engine::ui::Text* eliminatedValueLabel = nullptr;

    int level1Count = 0, level2Count = 0, level3Count = 0;

    static PoliceUIController* instance();
    // Builds the HUD from data/ui/police.json under a new root object.
    static PoliceUIController& create(engine::World& world);

    void awake() override { _instance = this; }
    void start() override;
    void update() override { UpdatePoliceCursors(); }
    void onDestroy() override;

    void UpdatePoliceCursors();

    // Strength of the police lights for the nearest police car `distance` behind the bike.
    static float lightsOpacity(float distance);

private:
    static inline PoliceUIController* _instance = nullptr;
};
