#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/lookup.h"

using namespace std::chrono_literals;

namespace {

struct AdResult {
    std::vector<bool> closes, rewards;
};

bool showRewarded(engine::World& world, engine::Ads& ads, AdResult& r) {
    return ads.showRewarded(
        world, [&r](bool ok) { r.closes.push_back(ok); }, [&r](bool ok) { r.rewards.push_back(ok); });
}

TEST(Ads, RewardedAdvertCompletesAfterRealSecondsOnce) {
    engine::World world;
    engine::Ads ads;
    ads.advertSeconds = 2;
    world.time().timeScale = 0;  // a paused game still lets the advert run
    AdResult r;
    ASSERT_TRUE(showRewarded(world, ads, r));
    EXPECT_FALSE(ads.isRewardedAvailable());
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);
    EXPECT_TRUE(r.rewards.empty());
    EXPECT_NE(world.find("advert/countdown"), nullptr);
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);
    ads.completeNow();
    EXPECT_EQ(r.rewards, std::vector<bool>{true});
    EXPECT_EQ(r.closes, std::vector<bool>{true});
    EXPECT_EQ(world.find("advert"), nullptr);
    EXPECT_TRUE(ads.isRewardedAvailable());
}

TEST(Ads, SkipForfeitsTheRewardAndCompleteNowFinishesAtOnce) {
    engine::World world;
    engine::Ads ads;
    AdResult skipped, completed;
    ASSERT_TRUE(showRewarded(world, ads, skipped));
    EXPECT_FALSE(showRewarded(world, ads, completed));  // one at a time
    engine::ui::click(world, "advert/skip");
    ads.completeNow();
    world.frame(1.0f / 60);
    EXPECT_EQ(skipped.rewards, std::vector<bool>{false});
    EXPECT_EQ(skipped.closes, std::vector<bool>{false});

    ASSERT_TRUE(showRewarded(world, ads, completed));
    auto* skip = engine::ui::get<engine::ui::Button>(*world.find("advert"), "skip");
    ads.completeNow();
    skip->onClick.raise();  // the button lives until the frame ends: no second call
    ads.skipNow();
    EXPECT_THROW(engine::ui::click(world, "advert/skip"), std::runtime_error);
    world.frame(1.0f / 60);
    EXPECT_EQ(completed.rewards, std::vector<bool>{true});
    EXPECT_EQ(completed.closes, std::vector<bool>{true});
}

TEST(TrustedClock, IgnoresChangesOfTheSystemClock) {
    auto wall = std::chrono::system_clock::from_time_t(1'700'000'000);
    auto steady = std::chrono::steady_clock::time_point{};
    engine::TrustedClock clock([&] { return wall; }, [&] { return steady; });
    wall += 48h;  // the player moves the device clock on
    steady += 90s;
    EXPECT_EQ(clock.unixSeconds(), 1'700'000'090);
    clock.advance(1h);
    EXPECT_EQ(clock.unixSeconds(), 1'700'003'690);
    clock.setNow(std::chrono::system_clock::from_time_t(1'800'000'000));
    steady += 10s;
    EXPECT_EQ(clock.unixSeconds(), 1'800'000'010);
}

TEST(DeviceInfo, SecureRandomBytesDiffer) {
    const auto a = engine::secureRandomBytes(16), b = engine::secureRandomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
}

}  // namespace
