// Lanesplit: command line, back-end choice, then the frame loop.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include <spdlog/spdlog.h>

#include "app/frame_loop.h"
#include "app/game_start.h"
#include "app/options.h"
#include "app/quit_signal.h"
#include "app/run_start.h"
#include "core/loader_controller.h"
#if LANESPLIT_DEBUG_TOOLS
#include "core/debug/debug_tools.h"
#endif
#include "engine/core/frame_timings.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/input/input_timeline.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/paths.h"
#include "engine/sdl/sdl_library.h"
#include "engine/store/file_lock.h"
#include "engine/store/key_value_store.h"
#include "menus/hub/menu_scene.h"
#include "runs/run_report.h"

namespace {
// Covers a bad recording, a profile in use and a missing display; EXIT_FAILURE is kept for a start
// that fails later on.
constexpr int kUsageError = 2;

// A destructor does the flush, so each return from main gets it, the early error returns included.
struct LogFlushedAtExit {
    ~LogFlushedAtExit() { engine::flushLog(); }
};
}  // namespace

// The order of the steps matters: options, log, settings, recording, profile lock, SDL, store,
// language, world, first scene, then the loop. Each step may rely on the ones before it.
int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv);
    // The parser has already printed its message; the code is 0 after --help and 2 after a refused
    // command line.
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const app::Options& options = std::get<app::Options>(parsed);
    app::prefetchStartContent();

    engine::initLogging(engine::paths::stateDir() / "lanesplit.log");
    // Declared before the lock, SDL and the world, so it is destroyed after them and also flushes
    // what their destructors log.
    const LogFlushedAtExit flushAtExit;
    spdlog::info("lanesplit {} starting{}", LANESPLIT_VERSION, options.headless ? " headless" : "");

    engine::Settings& settings = engine::Settings::current();
    // Set before startGame, which puts the fallback credentials file in this file's folder.
    settings.profileFile = options.profile.empty() ? engine::paths::dataDir() / "profile.db" : options.profile;
    settings.serverUrl = options.server;
    // Seeded ahead of the content and the first scene, so their random draws would follow the seed
    // too.
    if (options.seed) engine::Random::initState(*options.seed);

    // Stays empty without --input. It is loaded before the lock and the store, so an unreadable
    // recording ends the start with the profile unopened.
    std::optional<engine::InputTimeline> script;
    if (!options.input.empty()) {
        std::string error;
        script = engine::InputTimeline::load(options.input, error);
        if (!script) {
            spdlog::error("input timeline {}: {}", options.input.string(), error);
            return kUsageError;
        }
    }
    std::error_code folderError;  // a folder that cannot be made fails the lock below, with its name
    if (settings.profileFile.has_parent_path())
        std::filesystem::create_directories(settings.profileFile.parent_path(), folderError);
    // Held outside the try block, so it outlives the world and SDL. For "profile.db" the lock file
    // is "profile.db.lock".
    const engine::FileLock profileLock(settings.profileFile.string() + ".lock");
    if (!profileLock.held()) {
        spdlog::error("the profile {} is in use by another running game", settings.profileFile.string());
        return kUsageError;
    }

    try {
        engine::SdlLibrary sdl(!options.headless);
        if (!options.headless && !sdl.hasVideo()) {
            spdlog::error("no display: start with --headless to play without a window");
            return kUsageError;
        }
        app::watchQuitSignals();
        engine::FrameTimings::current().setEnabled(options.timings);
        // Opened only once the lock is held, so two running games do not write to one profile.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(settings.profileFile));
        // The shipped terms are part of the install: without them the start stops.
        if (!engine::Localization::instance().setLanguage("English"))
            throw engine::data::ContentError(engine::data::displayName("l10n/English.json") + ": missing");
        // Declared after sdl and so destroyed before it, while the library is still up.
        engine::World world;
        world.addPoller([] { engine::Http::instance().poll(); });
        // A player's start goes through the loader; a run named on the command line starts
        // from the menu scene at once.
        const auto choice = parseRunChoice(options.run);
        app::startGame(world, choice ? kMenuSceneName : kLoaderSceneName);
#if LANESPLIT_DEBUG_TOOLS
        if (options.debugConsole) {
            startDebugTools();
            spdlog::info("debug console on: F1 opens it");
        }
#endif
        // Needs the menu scene that startGame has just opened for a chosen run.
        if (choice && !app::startRun(world, *choice)) return EXIT_FAILURE;
        // Only one branch is evaluated, so the recording is moved once.
        const int code = options.headless ? app::runHeadless(world, options, std::move(script))
                                          : app::runWindow(world, options, std::move(script));
        engine::FrameTimings::current().logTotal();
        if (!lastRunResult().empty()) std::cout << lastRunResult() << "\n";
        return code;
    } catch (const engine::data::ContentError& e) {
        spdlog::critical("broken install: {}", e.what());
        return EXIT_FAILURE;
    } catch (const std::runtime_error& e) {
        spdlog::critical("{}", e.what());
        return EXIT_FAILURE;
    }
}
