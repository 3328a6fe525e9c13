/*
 * Builds a fresh profile before each test and puts shared state back afterwards. The class state,
 * current store, credential store, platform and clocks are reached through static functions, so a
 * leftover from one test would show in the next. A persistence check writes, calls reopen and
 * reads again: the world and the store object are replaced while the file stays in the temp
 * folder. Subscriptions are made once and last through reopen, but the counters restart at each
 * spawn.
 */
#pragma once
// A player data object on a real SQLite store in a temp folder, with the clocks pinned,
// analytics recorded, the services layer started and every change event counted.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data_controller.h"
#include "core/game_clock.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "services/achievements.h"
#include "services/process_state.h"
#include "support/services_start.h"
#include "support/temp_dir.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataController::resetClassState();
        Orvantis::resetProcessState();
        DataController::setCredentialStore(engine::CredentialStore::openFile(dir / "credentials"));
        Achievements::pendingAchievements.clear();
        engine::Platform::reset();
        // Follows the platform reset, so the sign-in belongs to the platform the test will use.
        engine::Platform::current().gameService.signIn({});
        // Local time is 10:30 while device UTC below is 09:00, so mixing up the two clocks changes
        // the result.
        game_clock::pinTrustedLocal(makeDate(2024, 3, 15, 10, 30, 0));
        game_clock::pinDeviceUtc(std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} + std::chrono::hours{9});
        watchEvents();
        // The store has to be current before spawn adds the data object.
        openStore();
        spawn();
    }

    void TearDown() override {
        // Subscriptions end first, so nothing raised while the world goes down is counted. The
        // world then goes while a store is still current.
        subscriptions.clear();
        world.reset();
        engine::KeyValueStore::setCurrent(nullptr);
        DataController::setCredentialStore(nullptr);
        game_clock::pinTrustedLocal(std::nullopt);
        game_clock::pinDeviceUtc(std::nullopt);
        engine::Platform::reset();
        DataController::resetClassState();
        Orvantis::resetProcessState();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }
    engine::Analytics& analytics() { return engine::Platform::current().analytics; }
    // One parameter of a recorded analytics event; "absent" when it is not there.
    static std::string param(const engine::Analytics::Entry& e, const std::string& key) {
        // If a key occurs twice, the first value is returned.
        for (const auto& [k, v] : e.parameters)
            if (k == key) return v;
        return "absent";
    }
    void openStore() { engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db")); }

    // A new scene with its own player data object; a new process also forgets class-wide caches.
    void reopen(bool newProcess = true) {
        world.reset();
        // Dropped before openStore, so that the same file is opened anew.
        engine::KeyValueStore::setCurrent(nullptr);
        if (newProcess) DataController::resetClassState();
        openStore();
        spawn();
    }

    void spawn() {
        world = std::make_unique<engine::World>();
        test::startServices(*world);
        data = &world->createObject("data")->addComponent<DataController>();
        // Cleared last, so events raised while the data object starts do not count towards the
        // test.
        events.clear();
    }

    int count(const std::string& event) const {
        const auto it = events.find(event);
        return it == events.end() ? 0 : it->second;
    }

    test::TempDir dir;
    std::unique_ptr<engine::World> world;
    // Not owned. It points into world, so it dangles after world.reset() until spawn sets it
    // again; do not keep a copy across reopen.
    DataController* data = nullptr;
    std::map<std::string, int> events;
    // Declared after events, so the subscriptions are destroyed before the map their callbacks
    // count in.
    std::vector<engine::Subscription> subscriptions;

private:
    template <class... A>
    void watch(engine::Event<A...>& e, const std::string& name) {
        // The name is captured by value because the callback outlives this call; the event's
        // arguments are ignored.
        subscriptions.push_back(e.subscribe([this, name](A...) { ++events[name]; }));
    }
    void watchEvents() {
        using D = DataController;
        watch(D::coinsChanged, "coinsChanged");
        watch(D::ticketsChanged, "ticketsChanged");
        watch(D::levelChanged, "levelChanged");
        watch(D::vipLevelChanged, "vipLevelChanged");
        watch(D::sfxVolumeChanged, "sfxVolumeChanged");
        watch(D::musicVolumeChanged, "musicVolumeChanged");
        watch(D::sensitivityChanged, "sensitivityChanged");
        watch(D::controlChanged, "controlChanged");
        watch(D::accelerationChanged, "accelerationChanged");
        watch(D::cameraChanged, "cameraChanged");
        watch(D::speedUnitChanged, "speedUnitChanged");
        watch(D::playerNameChanged, "playerNameChanged");
        watch(D::playerAvatarChanged, "playerAvatarChanged");
        watch(D::qualityChanged, "qualityChanged");
        watch(D::carChanged, "carChanged");
    }
};
