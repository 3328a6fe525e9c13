#pragma once
// The intro cinematic: a camera flight over the road with music and the engine's sound,
// opened and closed through a black screen; skipping jumps to its closing shot. Its timeline
// calls hideScreen, endScenario and goToMenu by name.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
class Animation;
struct AnimationEvent;
struct AudioSource;
}  // namespace engine
namespace engine::ui {
struct Image;
}

class ScenarioController : public engine::Behaviour {
public:
    static constexpr float kEngineVolume = 0.6f;

    engine::Object* sceneContainer = nullptr;
    engine::Object* loadingGO = nullptr;
    engine::Object* cinematicTop = nullptr;
    engine::Object* cinematicBottom = nullptr;
    engine::ui::Image* blackScreen = nullptr;
    engine::Animation* anim = nullptr;
    engine::AudioSource* carAudio = nullptr;
    engine::AudioSource* music = nullptr;
    std::string ambientReflection;  // the cube map used as the global reflection texture

    static ScenarioController* instance();
    // Whether the timeline may call this name.
    static bool hasTimelineCall(std::string_view name);

    void startScenario();
    void ButtonSkip() { endScenario(); }
    void endScenario();
    void openScreen(float duration);
    void hideScreen(float duration);
    void goToMenu();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Task fade(float duration, bool out);
    void startFade(float duration, bool out);
    void timelineCalled(const engine::AnimationEvent& event);

    bool scenarioEnded = false;
    engine::TaskHandle fade_;
    engine::Subscription timeline_;
    static inline ScenarioController* instance_ = nullptr;
};
