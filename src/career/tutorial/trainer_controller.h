#pragma once
// The coach overlay of the menu: a darkened screen, typed dialogue lines one tap at a time,
// then a circle cut around one element with a bouncing arrow above it and a pass-through
// control over it, so touching it both works the element and closes the coach. One step of
// guidance at a time, shown by the screens that decide it is due.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/menu_screen.h"

class TextTyper;

enum class TrainingTypes : int {
    Scenario = 0,
    Map,
    FreeMode,
    PoliceMode,
    CustomizableMode,
    OnlineMode,
    CaseOpen,
    Police,
    Upgrade,
    SelfMoto,
    Boss,
    NewMap,
    FinalRace,
    TheEnd,
    FirstMotoBuy,
    FirstRaceFromGarage,
    FirstRaceFromMap,
    ShowFirstRaceFromRaceSelect,
    FirstRaceFromRaceSelect,
    FirstUpgrade,
    OnlineRoom
};
std::string_view trainingName(TrainingTypes type);

class TrainerController : public MenuScreen<TrainerController> {
public:
    // From data/ui/trainer.json.
    engine::ui::CanvasGroup* boxGroup = nullptr;
    engine::ui::RectTransform* box = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::Text* label = nullptr;
    TextTyper* textTyper = nullptr;
    std::shared_ptr<engine::Material> maskMaterial;
    std::string printSound = "click";
    engine::ui::RectTransform* arrow = nullptr;
    engine::ui::CanvasGroup* arrowGroup = nullptr;
    engine::ui::Button* eventButton = nullptr;
    engine::ui::Toggle* eventToggle = nullptr;
    engine::ui::Text* touchToContinue = nullptr;

    std::deque<std::string> dialogueLines;
    TrainingTypes currentType = TrainingTypes::Scenario;
    bool hiding = false;
    glm::vec3 currentTargetPos{0.0f};
    engine::ui::Graphic* currentTarget = nullptr;
    float targetRadius = 0;
    bool isInteractive = false;

    // target: the element to point at, or none; radius in reference pixels; right: the box on the
    // right, else on the left; arrowAnimateConstant lifts the arrow's bounce.
    static void display(TrainingTypes type, engine::ui::Graphic* target, float radius, bool right,
                        float arrowAnimateConstant);
    void hide();
    void hidefromToogle(bool state);
    void buttonNextClicked();
    void ShowScript();
    void show(engine::ui::Graphic* target, float radius, float arrowAnimateConstat);

    static std::string applyColor(const std::string& text, const std::string& color);
    void handleCharacterPrinted(const std::string& printedCharacter);
    void handlePrintCompleted();
    static float sinLerp(float start, float end, float value);

    static TrainerController& create(engine::World& world);

private:
    engine::Task displaySequence(TrainingTypes type, engine::ui::Graphic* target, float radius,
                                 float arrowAnimateConstant);
    engine::Task spotlight(engine::ui::Graphic* target, float radius, float arrowAnimateConstant);
    engine::Task arrowBounce(float offset);
    engine::Task blink();
    engine::Task fadeOut();
    void queueLines(TrainingTypes type);
    void clearStepFlag();
    float boxAlpha() const { return boxGroup ? boxGroup->alpha : 1.0f; }
    void setBackgroundAlpha(float alpha);
    // Puts a pass-through control over the target's place, w × h reference units.
    void placeOver(engine::Object& control, glm::vec2 at, glm::vec2 size);

    engine::TaskHandle displaying_, spotlighting_, arrowCoroutine_, touchCoroutine_, fading_;
};
