#include "app/frame_loop.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "app/game_sounds.h"
#include "app/quit_signal.h"
#include "app/screenshot.h"
#include "engine/sdl/window_events.h"
#if LANESPLIT_DEBUG_TOOLS
#include "engine/debug/debug_overlay.h"
#include "engine/platform/platform.h"
#endif
#include "engine/core/display_settings.h"
#include "engine/core/fixed_steps.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/frame_timings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/input/input.h"
#include "engine/input/input_timeline.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/input_reader.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"
#include "riding/autopilot.h"

namespace app {

namespace {
constexpr int kScreenshotFailed = 1;
constexpr const char* kControllerMappings = "gamecontrollerdb.txt";  // SDL_GameControllerDB format

bool framesDone(const engine::World& world, const Options& o) {
    return world.quitRequested() || quitSignalled() || (o.frames && world.time().frameCount >= *o.frames);
}

// Steps the window may take before it must draw: the next screenshot frame or the last frame.
long stepsUntilDrawn(const engine::World& world, const Options& o) {
    const long now = world.time().frameCount;
    long until = o.frames ? *o.frames - now : std::numeric_limits<long>::max();
    if (const auto shot = o.shots.upper_bound(now); shot != o.shots.end()) until = std::min(until, shot->first - now);
    return until;
}

// Headless, a step is drawn only when a picture is taken after it: a --shot frame or the last
// frame's --screenshot (every step when the last frame is not known in advance).
bool shownAfterStep(const engine::World& world, const Options& o) {
    const long next = world.time().frameCount + 1;
    if (o.shots.contains(next)) return true;
    return !o.screenshot.empty() && (!o.frames || next >= *o.frames);
}

void setScreen(int width, int height) {
    engine::Screen& s = engine::Screen::current();
    s.width = s.safeW = width;
    s.height = s.safeH = height;
    s.safeX = s.safeY = 0;
}

// The optional mapping file of extra game controllers in the data folder.
void loadControllerMappings() {
    const std::filesystem::path file = engine::data::dataDir() / kControllerMappings;
    if (!std::filesystem::exists(file)) return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0)
        spdlog::error("{}: {}; using the built-in controller mappings", file.string(), SDL_GetError());
    else
        spdlog::info("{}: {} controller mappings", file.string(), added);
}

int finish(engine::World& world, engine::SceneRenderer& renderer, const Options& o) {
    const engine::Screen& s = engine::Screen::current();
    if (!o.screenshot.empty() && !writeScreenshot(world, renderer, s.width, s.height, o.screenshot))
        return kScreenshotFailed;
    return 0;
}
}  // namespace

int runHeadless(engine::World& world, const Options& o, std::optional<engine::InputTimeline> script) {
    engine::SceneRenderer renderer;            // only for the screenshot
    setScreen(o.windowWidth, o.windowHeight);  // the size --screenshot and --shot write
    std::optional<Autopilot> autopilot;
    if (o.autopilot) autopilot.emplace();
    bool shotsOk = true;
    while (!framesDone(world, o)) {
        {
            const engine::FrameTimings::Scope timed("input");
            // Without a recording or the autopilot there is nothing to read: no held keys, no edges.
            engine::Input::set(script ? script->next() : autopilot ? autopilot->next() : engine::InputState{});
        }
        world.frame(engine::Time::fixedStep, shownAfterStep(world, o));
        // Pictures show the particles as they would have fallen by then.
        if (!o.shots.empty() || !o.screenshot.empty()) renderer.simulate(world, engine::Time::fixedStep);
        engine::FrameTimings::current().endFrame();
        if (const auto shot = o.shots.find(world.time().frameCount); shot != o.shots.end()) {
            const engine::Screen& s = engine::Screen::current();
            shotsOk &= writeScreenshot(world, renderer, s.width, s.height, shot->second);
        }
    }
    if (!shotsOk) return kScreenshotFailed;
    world.quit();
    return finish(world, renderer, o);
}

int runWindow(engine::World& world, const Options& o, std::optional<engine::InputTimeline> script) {
    engine::Window window({o.windowWidth, o.windowHeight, o.fullscreen, true});
    engine::SceneRenderer renderer;
    loadControllerMappings();
    engine::InputReader input;
    engine::InterfaceRenderer interface(window.renderer());
    engine::ui::EventSystem pointers(world);
    engine::AudioMixer audio;
    addGameClipNames(audio.clips());
    int width = 0, height = 0;
    window.size(width, height);
    setScreen(width, height);
    float elapsed = engine::Time::fixedStep;
#if LANESPLIT_DEBUG_TOOLS
    std::optional<engine::DebugOverlay> console;
    if (o.debugConsole) console.emplace(window.window(), window.renderer(), engine::Platform::current().debugConsole);
#endif
    world.setDrawHook([&] {
        // Particles are only drawn, so they follow the real time between drawn frames.
        {
            const engine::FrameTimings::Scope timed("render");
            renderer.draw(window.renderer(), width, height, world, elapsed);
        }
        const engine::FrameTimings::Scope timed("interface");
        interface.draw(world);
#if LANESPLIT_DEBUG_TOOLS
        if (console) console->draw();
#endif
    });
    bool sceneBuilt = false;
    const auto onLoad = world.sceneLoaded.subscribe([&](const std::string&) {
        pointers.cancelAll();
        sceneBuilt = true;
    });
    engine::WindowEvents events(window, world, input, pointers, audio);
#if LANESPLIT_DEBUG_TOOLS
    if (console) events.setFilter(&*console);
#endif

    std::optional<Autopilot> autopilot;
    if (o.autopilot) autopilot.emplace();
    engine::FixedSteps steps;
    // The time before the first frame counts as one step, so the first frame drawn is stepped at
    // once instead of being drawn empty and waited out.
    const auto oneStep =
        static_cast<Uint64>(engine::Time::fixedStep * static_cast<double>(SDL_GetPerformanceFrequency()));
    Uint64 last = SDL_GetPerformanceCounter() - oneStep;
    int code = 0;
    bool shotWritten = false;
    while (!framesDone(world, o)) {
        std::optional<engine::FrameTimings::Scope> timedInput(std::in_place, "input");
        // Events are read in the size the window had when they happened; the frame is laid out and
        // drawn in the size it has now (F11 or a resize among those events changes it at once).
        if (!events.poll(height)) break;
        window.size(width, height);
        setScreen(width, height);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        elapsed = std::min(static_cast<float>(real), engine::Time::maximumDeltaTime);
        // The frame of a screenshot or the last frame is drawn as it is stepped.
        const long offered = world.time().captureFramerate > 0 ? 1 : steps.add(real);
        const int due = std::min<long>(offered, stepsUntilDrawn(world, o));
        steps.take(due);
        // A frame that steps nothing leaves the presses and clicks in the reader for the next one
        // that does: read here, they would never reach the game.
        const engine::InputState devices = script || autopilot || due == 0 ? engine::InputState{} : input.snapshot();
        timedInput.reset();
        for (int i = 0; i < due; ++i) {
            engine::Input::set(script      ? script->next()
                               : autopilot ? autopilot->next()
                               : i == 0    ? devices
                                           : engine::heldOnly(devices));
            world.frame(engine::Time::fixedStep, i == due - 1);
            engine::FrameTimings::current().endFrame();
        }
        // Building a scene is no time the game should have played: the next frame counts from
        // here, so a load is neither raced through nor reported as a stall.
        if (std::exchange(sceneBuilt, false)) last = SDL_GetPerformanceCounter();
        if (due == 0) world.redraw();
        // The screen saver follows what the game asks (the loader keeps it off for the whole game),
        // from its first step on.
        if (world.time().frameCount > 0) window.keepScreenOn(engine::DisplaySettings::current().keepScreenOn);
        audio.update(world);
        if (!o.screenshot.empty() && framesDone(world, o)) {
            shotWritten = true;
            if (!writeWindowScreenshot(window.renderer(), o.screenshot)) code = kScreenshotFailed;
        }
        if (const auto shot = o.shots.find(world.time().frameCount);
            due > 0 && shot != o.shots.end() && !writeWindowScreenshot(window.renderer(), shot->second))
            code = kScreenshotFailed;
        window.present();
        // The display settings' target rate caps the drawn frames (the steps stay fixed); after
        // the last frame there is nothing to wait for.
        if (framesDone(world, o)) break;
        const double taken =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(SDL_GetPerformanceFrequency());
        const auto& display = engine::DisplaySettings::current();
        if (const double wait = engine::frameWait(taken, display.targetFrameRate, display.refreshRate); wait > 0)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    // A quit between frames (a signal, the window closed) still leaves the last frame's picture.
    if (!o.screenshot.empty() && !shotWritten) {
        world.redraw();
        if (!writeWindowScreenshot(window.renderer(), o.screenshot)) code = kScreenshotFailed;
    }
    world.setDrawHook({});
    world.quit();
    return code;
}

}  // namespace app
