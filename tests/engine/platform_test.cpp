#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/lookup.h"

using namespace std::chrono_literals;

namespace {

// What a rewarded video reported, in order.
struct AdResult {
    std::vector<std::string> steps;
    std::vector<engine::Subscription> subscriptions;
    explicit AdResult(engine::Ads& ads) {
        using Info = const engine::Ads::AdInfo&;
        subscriptions.push_back(ads.rewarded.ready.subscribe([this](Info) { steps.emplace_back("ready"); }));
        subscriptions.push_back(ads.rewarded.opened.subscribe([this](Info) { steps.emplace_back("opened"); }));
        subscriptions.push_back(ads.rewarded.rewarded.subscribe([this](Info) { steps.emplace_back("rewarded"); }));
        subscriptions.push_back(ads.rewarded.closed.subscribe([this](Info) { steps.emplace_back("closed"); }));
        subscriptions.push_back(
            ads.rewarded.showFailed.subscribe([this](const std::string&) { steps.emplace_back("failed"); }));
    }
};

TEST(Ads, RewardedAdvertCompletesAfterRealSecondsOnce) {
    engine::World world;
    engine::Ads ads;
    AdResult r(ads);
    ads.advertSeconds = 2;
    world.time().timeScale = 0;  // a paused game still lets the advert run
    ads.showRewardedVideo(world, "p");
    EXPECT_EQ(r.steps, std::vector<std::string>{"failed"}) << "nothing loaded yet";
    ads.loadRewardedVideo();
    ASSERT_TRUE(ads.isRewardedAvailable());
    ads.showRewardedVideo(world, "p");
    EXPECT_FALSE(ads.isRewardedAvailable());
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"failed", "ready", "opened"}));
    EXPECT_NE(world.find("advert/countdown"), nullptr);
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);
    ads.completeNow();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"failed", "ready", "opened", "rewarded", "closed"}));
    EXPECT_EQ(world.find("advert"), nullptr);
    EXPECT_FALSE(ads.isRewardedAvailable()) << "the next one needs a load";
}

TEST(Ads, SkipForfeitsTheRewardAndCompleteNowFinishesAtOnce) {
    engine::World world;
    engine::Ads ads;
    AdResult r(ads);
    ads.loadRewardedVideo();
    ads.showRewardedVideo(world, "p");
    ads.loadRewardedVideo();
    ads.showRewardedVideo(world, "q");  // one at a time
    engine::ui::click(world, "advert/skip");
    ads.completeNow();
    world.frame(1.0f / 60);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"ready", "opened", "ready", "failed", "closed"}));

    r.steps.clear();
    ads.showRewardedVideo(world, "p");
    auto* skip = engine::ui::get<engine::ui::Button>(*world.find("advert"), "skip");
    ads.completeNow();
    skip->onClick.raise();  // the button lives until the frame ends: no second call
    ads.skipNow();
    EXPECT_THROW(engine::ui::click(world, "advert/skip"), std::runtime_error);
    world.frame(1.0f / 60);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"opened", "rewarded", "closed"}));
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

TEST(Links, OpensOnlyAddressesTheGameMayTalkTo) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://lanesplit.example/store", true},
        {"HTTPS://lanesplit.example/social", true},
        {"http://127.0.0.1:8080/page", true},
        {"http://lanesplit.example/store", false},  // plain http leaves the machine
        {"https://user:secret@lanesplit.example/", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://lanesplit.example/a b", false},
        {"https://lanesplit.example/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) {
        engine::Links links;
        EXPECT_EQ(links.open(c.url), c.opened) << c.url;
        EXPECT_EQ(links.opened().size(), c.opened ? 1u : 0u) << c.url;
    }
}

}  // namespace
