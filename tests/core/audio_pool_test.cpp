/*
 * Builds audio pools on an engine world and counts how often each source is started. build() fills
 * the pool vector, lets buildPools() create the sources and register the pools in the list, and
 * returns the pool; requests then go through the list or straight to play(). The list holds
 * pointers into the vector, so the vector must not be changed between building and playing. Time
 * moves only when a test calls world.frame(), which makes the interval checks exact.
 */
#include <gtest/gtest.h>

#include "core/audio_pool.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

namespace {

struct PoolFixture : ::testing::Test {
    engine::World world;
    engine::Object* holder = world.createObject("pools");
    std::vector<AudioPool> pools;
    AudioList list;

    static AudioPool pool(std::vector<std::string> clips, float minInterval) {
        AudioPool p;
        p.name = "horns";
        p.type = AudioType::SMALL_HORN;
        p.clips = std::move(clips);
        p.minInterval = minInterval;
        return p;
    }
    AudioPool& build(std::vector<std::string> clips, float minInterval) {
        // Assigning replaces earlier pools and ends references to them, so the list has to be
        // rebuilt right after.
        pools = {pool(std::move(clips), minInterval)};
        buildPools(pools, *holder, list);
        return pools.back();
    }
    // How often each source was started.
    static std::vector<long> plays(const AudioPool& p) {
        std::vector<long> out;
        for (auto* s : p.sources) out.push_back(s->playCount);
        return out;
    }
};

TEST_F(PoolFixture, PlaysItsVariantsInTurn) {
    AudioPool& p = build({"a", "b", "c"}, 0.0f);
    std::vector<std::string> order;
    std::vector<long> before = plays(p);
    for (int i = 0; i < 4; ++i) {
        // Lets time pass between requests, so none of them falls into the same frame as the one
        // before.
        world.frame(1 / 60.0f);
        playFromList(list, AudioType::SMALL_HORN);
        // The source whose count changed is the one that played. The fourth request wraps round to
        // "a".
        const std::vector<long> after = plays(p);
        for (std::size_t s = 0; s < after.size(); ++s)
            if (after[s] != before[s]) order.push_back(p.sources[s]->clip);
        before = after;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_EQ(holder->findChild("b")->getComponent<engine::AudioSource>()->clip, "b");
}

TEST_F(PoolFixture, DropsRequestsWithinTheMinimumInterval) {
    AudioPool& p = build({"a", "b"}, 0.1f);
    p.play();  // at game time 0: the first request always plays
    EXPECT_EQ(plays(p), (std::vector<long>{1, 0}));
    p.play();  // same frame: no time has passed
    for (int i = 0; i < 3; ++i) world.frame(1 / 60.0f);
    p.play();  // 0.05 s later: dropped, not queued
    EXPECT_EQ(plays(p), (std::vector<long>{1, 0}));
    // Seven frames after the first play is about 0.117 s, past the 0.1 s interval. Only four of
    // them follow the dropped request, so a drop must not restart the interval.
    for (int i = 0; i < 4; ++i) world.frame(1 / 60.0f);
    p.play();  // past the interval: the next variant
    EXPECT_EQ(plays(p), (std::vector<long>{1, 1}));
}

TEST_F(PoolFixture, PausedClockLetsOnePlayThrough) {
    AudioPool& p = build({"click"}, 0.05f);
    world.frame(1 / 60.0f);
    // Scaled time stands still from here: the first request plays, and the next two see no time
    // passed since.
    world.time().timeScale = 0;
    for (int i = 0; i < 3; ++i) {
        world.frame(1 / 60.0f);
        p.play();
    }
    EXPECT_EQ(plays(p), std::vector<long>{1}) << "the interval runs on the scaled clock, kept as designed";
}

TEST_F(PoolFixture, EmptyPoolAndMissingTypePlayNothing) {
    AudioPool& p = build({}, 0.0f);
    world.frame(1 / 60.0f);
    p.play();
    playFromList(list, AudioType::CRASH);
    // With no clips there is nothing to step through, and wrapping an index by a count of zero
    // would be a division by zero.
    EXPECT_EQ(p.index, 0);
    EXPECT_TRUE(p.sources.empty());
}

TEST_F(PoolFixture, LaterPoolOfTheSameTypeReplacesTheEarlier) {
    pools = {pool({"first"}, 0.0f), pool({"second"}, 0.0f)};
    buildPools(pools, *holder, list);
    // Both pools have the same type, and the list keeps one entry for each type, so the second
    // registration wins.
    EXPECT_EQ(list.at(AudioType::SMALL_HORN), &pools[1]);
}

}  // namespace
