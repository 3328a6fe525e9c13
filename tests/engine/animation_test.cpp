// Clips move objects through their keys and raise their events in time order, once each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/animation.h"

namespace {

constexpr float kFrame = 1 / 60.0f;

// Keys are time, position and Euler angles, and the two here sit at 1 s and 3 s. At 2.5 s the
// blend is (2.5 - 1) / (3 - 1) = 0.75, so x is 7.5, y is 1.5 and yaw is 90 + 0.75 * 180 = 225.
// Times 0 and 9 lie outside the keys and give the nearest end unchanged, with no extrapolation.
TEST(AnimationSample, BlendsBetweenKeysAndHoldsTheEnds) {
    const engine::AnimationTrack track{"", {{1, {0, 0, 0}, {0, 90, 0}}, {3, {10, 2, 0}, {0, 270, 0}}}};
    const struct {
        float time;
        glm::vec3 position;
        float yaw;
    } cases[] = {{0, {0, 0, 0}, 90},
                 {1, {0, 0, 0}, 90},
                 {2, {5, 1, 0}, 180},
                 {2.5f, {7.5f, 1.5f, 0}, 225},
                 {9, {10, 2, 0}, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const engine::AnimationKey k = engine::sample(track, c.time);
        EXPECT_LT(glm::distance(k.position, c.position), 1e-4f);
        EXPECT_NEAR(k.eulerAngles.y, c.yaw, 1e-3f);
    }
}

TEST(Animation, RaisesEachEventOnceInOrderAndAListenerMayChangeTheClip) {
    engine::World world;
    engine::Object* root = world.createObject("root");
    engine::Object* mover = root->createChild("mover");
    auto& anim = root->addComponent<engine::Animation>();
    // Two events share 0.5 s, so their order in the list decides which is heard first. Clip b has
    // no tracks and an event at 0.1 s, which tells a fresh start of b from one that inherits a's
    // time.
    anim.clips = {{"a",
                   1.0f,
                   {{"mover", {{0, {0, 0, 0}, {}}, {1, {0, 0, 60}, {}}}}},
                   {{0, "start"}, {0.5f, "half"}, {0.5f, "switch"}, {0.9f, "late"}}},
                  {"b", 2.0f, {}, {{0.1f, "b_early"}}}};
    std::vector<std::string> heard;
    // The listener calls play() while the animation is still raising a's events, so the component
    // has to cope with its current clip changing under that loop.
    const auto sub = anim.eventReached.subscribe([&](const engine::AnimationEvent& e) {
        heard.push_back(e.function);
        if (e.function == "switch") anim.play("b");
    });
    ASSERT_TRUE(anim.play("a"));
    EXPECT_FALSE(anim.play("missing"));
    EXPECT_EQ(anim.clip(), "a") << "an unknown clip changes nothing";
    for (int i = 0; i < 30; ++i) world.frame(kFrame);
    // The track covers 60 units in 1 s, one unit a frame, so 30 frames leave z at 30.
    EXPECT_NEAR(mover->transform.localPosition.z, 30 * kFrame * 60, 1e-2f);
    for (int i = 0; i < 60; ++i) world.frame(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "half", "switch", "b_early"}))
        << "the old clip's later events never come once another clip plays";
    EXPECT_EQ(anim.clip(), "b");
    for (int i = 0; i < 90; ++i) world.frame(kFrame);
    EXPECT_FALSE(anim.isPlaying()) << "a clip ends at its length";
}

}  // namespace
