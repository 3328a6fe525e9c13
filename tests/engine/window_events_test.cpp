// A window mid-run survives resizing, the fullscreen toggle, losing its audio device (and
// getting one back) and a game controller going away: the frames go on.
#include <cstdlib>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/input_reader.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_library.h"
#include "engine/sdl/test_scene.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_events.h"
#include "engine/ui/event_system.h"

namespace {

// The rest of the event is zeroed, so a test sets only the fields its handler needs.
SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Runs a whole window, with input, pointers, sound and drawing, for a few frames at a time. Tests
// push SDL events into the queue and call frames, which polls them as a running game would.
class WindowMidRun : public ::testing::Test {
protected:
    // Runs before the first fixture object is constructed. That matters because the sdl member
    // starts SDL during construction, and the drivers must be chosen by then.
    static void SetUpTestSuite() {
        // A window without a display server, and an audio device without speakers. The dummy video
        // driver draws in software: the off-screen one loads Mesa's GL, which unloads itself before
        // the leak check, so its leaks could not be told from ours (tests/support/window_play.h).
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The environment belongs to the process, so the variables are removed for the suites that run
    // afterwards.
    static void TearDownTestSuite() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // The order within a frame matters: events are polled before the input snapshot, so a key
    // pushed before the call is seen by the world in the same frame. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            int w = 0, h = 0;
            // Asked anew each frame, since a resize or the fullscreen toggle may have changed it.
            window->size(w, h);
            ASSERT_TRUE(events->poll(h));
            engine::Input::set(input->snapshot());
            world.frame(1.0f / 60.0f);
            renderer.draw(window->renderer(), w, h, world, 1.0f / 60.0f);
            audio->update(world);
            window->present();
        }
    }

    // Members are destroyed in reverse order, so SDL goes last, after the window and the mixer,
    // and the event handler goes before the objects it was given by reference.
    engine::SdlLibrary sdl{true};
    engine::World world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::InputReader> input;
    std::unique_ptr<engine::ui::EventSystem> pointers;
    std::unique_ptr<engine::AudioMixer> audio;
    std::unique_ptr<engine::WindowEvents> events;
    engine::SceneRenderer renderer;

    void SetUp() override {
        // A skip here also skips the test body, which would otherwise use the pointers while they
        // are still null.
        if (!sdl.hasVideo()) GTEST_SKIP() << "no off-screen video driver in this SDL";
        window = std::make_unique<engine::Window>(engine::WindowOptions{640, 360, false, false});
        input = std::make_unique<engine::InputReader>();
        pointers = std::make_unique<engine::ui::EventSystem>(world);
        audio = std::make_unique<engine::AudioMixer>();
        events = std::make_unique<engine::WindowEvents>(*window, world, *input, *pointers, *audio);
        engine::buildTestScene(world);
        auto& engineSound = world.createObject("engine")->addComponent<engine::AudioSource>();
        engineSound.clip = "engine";
        // A sound that loops cannot run out during the frames, so the audio test has a voice to
        // count.
        engineSound.loop = true;
        engineSound.play();
    }
};

TEST_F(WindowMidRun, ResizeAndFullscreenToggle) {
    frames(3);
    SDL_SetWindowSize(window->window(), 960, 540);
    SDL_Event f11 = event(SDL_KEYDOWN);
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    frames(3);
    // SDL copies an event when it is pushed, so the same one can be sent again.
    SDL_PushEvent(&f11);  // and back
    frames(3);
    int w = 0, h = 0;
    window->size(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

TEST_F(WindowMidRun, LosingTheAudioDeviceGoesSilentAndANewOneIsTaken) {
    if (!audio->hasDevice()) GTEST_SKIP() << "no dummy audio driver";
    frames(2);
    const std::size_t voices = audio->voiceCount();
    // Without a voice playing, the later comparison of counts would pass on 0 == 0.
    ASSERT_GE(voices, 1u);
    SDL_Event lost = event(SDL_AUDIODEVICEREMOVED);
    // For a removal SDL puts the id of the opened device here, so the event has to carry the
    // mixer's own.
    lost.adevice.which = audio->deviceId();
    SDL_PushEvent(&lost);
    frames(3);
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_EQ(audio->voiceCount(), voices) << "the looping voices are kept for the next device";
    // For an added device the field is an index instead, and the zeroed event names the first
    // output device.
    SDL_Event added = event(SDL_AUDIODEVICEADDED);
    SDL_PushEvent(&added);
    frames(3);
    EXPECT_TRUE(audio->hasDevice());
}

TEST_F(WindowMidRun, AGamepadGoingAwayLeavesTheKeyboard) {
    SDL_Event gone = event(SDL_CONTROLLERDEVICEREMOVED);
    gone.cdevice.which = 7;  // never opened
    SDL_PushEvent(&gone);
    // No key-up follows, so W stays held through both frames.
    SDL_Event key = event(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&key);
    frames(2);
    EXPECT_TRUE(engine::Input::getKey("up")) << "W rides like the up arrow";
}

}  // namespace
