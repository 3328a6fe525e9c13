#pragma once
// A world whose first scene load starts the services layer as the game's does (its load
// hooks), on an SQLite profile in a temp folder, with fresh platform stand-ins and the
// layer's process-wide state forgotten, as in a new process.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/audio_source.h"
#include "engine/store/key_value_store.h"
#include "services/process_state.h"
#include "support/temp_dir.h"

class ServicesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Orvantis::resetProcessState();
        engine::Platform::reset();
        engine::AudioSource::listenerVolume() = 1;
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db"));
        if (!engine::Scenes::has("services_empty")) engine::Scenes::add("services_empty", [](engine::World&) {});
    }
    void TearDown() override {
        world.reset();
        engine::KeyValueStore::setCurrent(nullptr);
        Orvantis::resetProcessState();
        engine::Platform::reset();
    }

    // A new process: a new world whose first scene load runs the layer's start.
    void start() {
        world.reset();
        world = std::make_unique<engine::World>();
        world->loadSceneNow("services_empty");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world->frame(kFrame);
    }

    test::TempDir dir;
    std::unique_ptr<engine::World> world;
};
