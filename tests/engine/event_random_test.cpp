/*
 * Checks the event list and the shared random generator. Handlers may add and remove handlers
 * while a raise is under way, and a scoped subscription may end before or after its event. The
 * random tests set the global state first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/event.h"
#include "engine/core/random.h"

TEST(Event, SubscribeAndLeaveDuringRaiseAreSafe) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    // The lambda captures second by reference because its id is assigned only after this call. The
    // handler it adds must wait for the next raise, so raise(1) logs first1 alone.
    int first = e.add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.remove(second);  // leaves before its turn: not called
        e.add([&](int) { calls.emplace_back("added"); });
    });
    second = e.add([&](int) { calls.emplace_back("second"); });
    e.raise(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first1"});
    e.remove(first);
    e.raise(2);
    EXPECT_EQ(calls.back(), "added");
}

TEST(Event, ScopedSubscriptionLeavesAndOutlivesItsEvent) {
    int hits = 0;
    // Declared outside the event's block so that it outlives the event it subscribes to.
    engine::Subscription outer;
    {
        engine::Event<> e;
        {
            auto sub = e.subscribe([&] { ++hits; });
            e.raise();
        }
        e.raise();
        outer = e.subscribe([&] { ++hits; });
    }
    outer.reset();  // event already gone: nothing happens
    // Only the raise inside the inner block had a live subscriber.
    EXPECT_EQ(hits, 1);
}

TEST(Random, RestoredStateReplaysTheSequence) {
    engine::Random::initState(42);
    const auto saved = engine::Random::state();
    std::vector<int> first;
    first.reserve(20);
    for (int i = 0; i < 20; ++i) first.push_back(engine::Random::range(0, 1000));
    engine::Random::setState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::range(0, 1000), first[i]);
}

TEST(Random, IntegerRangeExcludesMaxFloatRangeIncludesBothEnds) {
    engine::Random::initState(7);
    std::set<int> seen;
    // With 2000 draws over three values, missing one of them is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range gives its lower bound back.
    EXPECT_EQ(engine::Random::range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = engine::Random::range(-0.4f, 0.4f);
        ASSERT_GE(f, -0.4f);
        ASSERT_LE(f, 0.4f);
    }
}
