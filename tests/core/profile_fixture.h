#pragma once
// A player data object on a real SQLite store in a temp folder, with the clocks pinned,
// analytics recorded and every change event counted.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data_controller.h"
#include "core/game_clock.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "services/achievements.h"
#include "services/analytics_sink.h"
#include "support/temp_dir.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataController::resetClassState();
        Achievements::pendingAchievements.clear();
        Achievements::localUserAuthenticated = true;
        game_clock::pinTrustedLocal(makeDate(2024, 3, 15, 10, 30, 0));
        game_clock::pinDeviceUtc(std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} + std::chrono::hours{9});
        auto sink = std::make_unique<RecordingAnalytics>();
        analytics = sink.get();
        AnalyticsSink::setCurrent(std::move(sink));
        watchEvents();
        openStore();
        spawn();
    }

    void TearDown() override {
        subscriptions.clear();
        world.reset();
        engine::KeyValueStore::setCurrent(nullptr);
        game_clock::pinTrustedLocal(std::nullopt);
        game_clock::pinDeviceUtc(std::nullopt);
        AnalyticsSink::setCurrent(nullptr);
        DataController::resetClassState();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }
    void openStore() { engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(dir / "profile.db")); }

    // A new scene with its own player data object; a new process also forgets class-wide caches.
    void reopen(bool newProcess = true) {
        world.reset();
        engine::KeyValueStore::setCurrent(nullptr);
        if (newProcess) DataController::resetClassState();
        openStore();
        spawn();
    }

    void spawn() {
        world = std::make_unique<engine::World>();
        data = &world->createObject("data")->addComponent<DataController>();
        events.clear();
    }

    int count(const std::string& event) const {
        const auto it = events.find(event);
        return it == events.end() ? 0 : it->second;
    }

    test::TempDir dir;
    std::unique_ptr<engine::World> world;
    DataController* data = nullptr;
    RecordingAnalytics* analytics = nullptr;
    std::map<std::string, int> events;
    std::vector<engine::Subscription> subscriptions;

private:
    template <class... A>
    void watch(engine::Event<A...>& e, std::string name) {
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
