#include "app/frame_loop.h"

#include <stdexcept>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "app/game_sounds.h"
#include "app/screenshot.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/input_reader.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"

namespace app {

namespace {
constexpr int kScreenshotFailed = 1;

bool framesDone(const engine::World& world, const Options& o) {
    return world.quitRequested() || (o.frames && world.time().frameCount >= *o.frames);
}

void setScreen(int width, int height) {
    engine::Screen& s = engine::Screen::current();
    s.width = s.safeW = width;
    s.height = s.safeH = height;
    s.safeX = s.safeY = 0;
}

// The mouse drives the interface as pointer 0 (top-left pixel coordinates).
void dispatchPointer(engine::ui::EventSystem& pointers, const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        pointers.pointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
        pointers.pointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    else if (e.type == SDL_MOUSEMOTION && pointers.isPressed(0))
        pointers.pointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
}

int finish(engine::World& world, engine::SceneRenderer& renderer, const Options& o) {
    const engine::Screen& s = engine::Screen::current();
    if (!o.screenshot.empty() && !writeScreenshot(world, renderer, s.width, s.height, o.screenshot))
        return kScreenshotFailed;
    return 0;
}
}  // namespace

int runHeadless(engine::World& world, const Options& o) {
    engine::SceneRenderer renderer;  // only for the screenshot
    setScreen(engine::Screen::current().width, engine::Screen::current().height);
    while (!framesDone(world, o)) {
        engine::Input::set(engine::InputState{});  // nothing to read: no held keys, no edges
        world.frame(engine::Time::fixedStep);
    }
    world.quit();
    return finish(world, renderer, o);
}

int runWindow(engine::World& world, const Options& o) {
    engine::Window window({o.windowWidth, o.windowHeight, o.fullscreen, true});
    engine::SceneRenderer renderer;
    engine::InputReader input;
    engine::InterfaceRenderer interface(window.renderer());
    engine::ui::EventSystem pointers(world);
    engine::AudioMixer audio;
    addGameClipNames(audio.clips());
    int width = o.windowWidth, height = o.windowHeight;
    float dt = engine::Time::fixedStep;
    world.setDrawHook([&] {
        renderer.draw(window.renderer(), width, height, world, dt);
        interface.draw(world);
    });
    const auto onLoad = world.sceneLoaded.subscribe([&](const std::string&) { pointers.cancelAll(); });

    Uint64 last = SDL_GetPerformanceCounter();
    bool closed = false;
    while (!closed && !framesDone(world, o)) {
        window.size(width, height);
        setScreen(width, height);
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) closed = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.applicationPause(true);
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) world.applicationPause(false);
            input.handle(e, height);
            dispatchPointer(pointers, e);
        }
        if (closed) break;
        input.snapshot();

        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        world.frame(dt);
        audio.update(world);
        window.present();
    }
    world.setDrawHook({});
    world.quit();
    return finish(world, renderer, o);
}

}  // namespace app
