#pragma once
// One run of the game's process on a profile file: a world with the player data and the
// application object, and the class-wide state of a fresh process. The credential store
// outlives the processes of a test, like the desktop keyring.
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

class ProfileProcess {
public:
    // Opens the profile file as a freshly started game would.
    ProfileProcess(const std::filesystem::path& profile, const std::filesystem::path& credentials = {}) {
        DataController::resetClassState();
        ApplicationController::resetClassState();
        engine::Platform::reset();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(profile));
        DataController::setCredentialStore(credentials.empty() ? engine::CredentialStore::openMemory()
                                                               : engine::CredentialStore::openFile(credentials));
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
