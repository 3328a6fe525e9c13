#pragma once
// One run of the game's process on a profile file: a world with the player data and the
// application object, and the class-wide state of a fresh process.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/credential_store.h"
#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"

namespace test {

// Secrets kept in memory, outliving the processes of one test like the desktop keyring.
class KeyringDouble : public engine::CredentialStore {
public:
    std::optional<std::string> get(std::string_view name) const override {
        const auto it = secrets.find(std::string(name));
        if (it == secrets.end()) return std::nullopt;
        return it->second;
    }
    bool set(std::string_view name, std::string_view secret) override {
        secrets[std::string(name)] = std::string(secret);
        return true;
    }
    bool erase(std::string_view name) override { return secrets.erase(std::string(name)) > 0; }
    std::map<std::string, std::string> secrets;
};

class ProfileProcess {
public:
    // Opens the profile file as a freshly started game would.
    ProfileProcess(const std::filesystem::path& profile, std::shared_ptr<KeyringDouble> keyring) {
        DataController::resetClassState();
        ApplicationController::resetClassState();
        engine::Platform::reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(profile));
        DataController::setCredentialStore(std::move(keyring));
        world_.emplace();
        data = &world_->createObject("DataController")->addComponent<DataController>();
    }
    ~ProfileProcess() {
        world_.reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::setCredentialStore(nullptr);
    }

    // The menu scene's application object, and the frame that runs its start-up.
    ApplicationController& startApplication() {
        app = &world_->createObject("ApplicationController")->addComponent<ApplicationController>();
        world_->frame(engine::Time::fixedStep);
        return *app;
    }

    engine::World& world() { return *world_; }
    DataController* data = nullptr;
    ApplicationController* app = nullptr;

private:
    std::optional<engine::World> world_;
};

}  // namespace test
