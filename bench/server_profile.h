#pragma once
// A benchmark's local game server and a fresh profile file that the game syncs with it; the
// settings and the store are put back and the file removed at the end.
#include <filesystem>
#include <random>
#include <string>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/settings.h"
#include "engine/store/key_value_store.h"
#include "support/local_server.h"

namespace bench {

struct ServerProfile {
    test::LocalServer server;
    engine::Settings saved = engine::Settings::current();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lanesplit-bench-" + std::to_string(std::random_device{}()));

    ServerProfile() {
        engine::Settings::current().serverUrl = server.baseUrl();
        std::filesystem::create_directories(dir);
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        DataController::resetClassState();
        ApplicationController::resetClassState();
    }
    ~ServerProfile() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        ApplicationController::resetClassState();
        engine::Settings::current() = saved;
        std::filesystem::remove_all(dir);
    }
    ServerProfile(const ServerProfile&) = delete;
    ServerProfile& operator=(const ServerProfile&) = delete;
};

}  // namespace bench
