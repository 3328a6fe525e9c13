#pragma once
// The services layer's root object "Orvantis.App", kept across scene loads: it pauses the game
// around full-screen adverts, fixes the number format and passes on the application's pause
// and focus. It starts itself (a load hook): the game never calls it.
#include <locale>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace Orvantis {

class App : public engine::Behaviour {
public:
    static constexpr int platformTarget = 11;  // the engine's code for Android; nothing reads it

    static inline App* ins = nullptr;
    static inline float oldTimeScale = 1;
    static inline float oldVolume = 1;
    static inline float timeFixCultureInfo = -1;
    static inline std::optional<std::locale> customCulture;
    static inline engine::Event<bool> OnApplication_Pause;
    static inline engine::Event<bool> OnApplication_Focus;

    // Creates the root object once.
    static void Init();
    // True pauses (time scale and listener volume to 0), false restores what the first pause saved.
    static void SetPause(bool state);
    // The classic ("." decimal separator) locale for the whole program; at most once a frame.
    static void FixCultureInfo();

    // The process starts again (tests): the saved values and the culture fix are forgotten.
    static void resetProcessState();

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
};

}  // namespace Orvantis
