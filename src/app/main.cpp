// Lanesplit: command line, back-end choice, then the frame loop.
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include <spdlog/spdlog.h>

#include "app/folders.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/sdl/sdl_library.h"
#include "engine/sdl/test_scene.h"

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const app::Options& options = std::get<app::Options>(parsed);

    engine::initLogging(app::stateFolder() / "lanesplit.log");
    spdlog::info("lanesplit {} starting{}", LANESPLIT_VERSION, options.headless ? " headless" : "");

    engine::Settings& settings = engine::Settings::current();
    settings.profileFile = options.profile.empty() ? app::dataFolder() / "profile.db" : options.profile;
    settings.serverUrl = options.server;
    if (options.seed) engine::Random::initState(*options.seed);

    try {
        engine::SdlLibrary sdl(!options.headless);
        if (!options.headless && !sdl.hasVideo()) {
            spdlog::error("no display; run with --headless");
            return EXIT_FAILURE;
        }
        engine::Localization::instance().setLanguage("English");
        engine::World world;
        engine::Scenes::add(engine::kTestSceneName, engine::buildTestScene);
        world.loadSceneNow(engine::kTestSceneName);
        return options.headless ? app::runHeadless(world, options) : app::runWindow(world, options);
    } catch (const engine::data::ContentError& e) {
        spdlog::critical("broken install: {}", e.what());
        return EXIT_FAILURE;
    } catch (const std::runtime_error& e) {
        spdlog::critical("{}", e.what());
        return EXIT_FAILURE;
    }
}
