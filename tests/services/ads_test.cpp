// The ads policy over the ad units on the mediation stand-in: interstitial spacing, rewarded
// videos that complete, are skipped or never close, the "no ads" message, one show at a time.
#include <nlohmann/json.hpp>

#include "../engine/data_dir_fixture.h"
#include "core/data_controller.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "services/ads/mn_events.h"
#include "services/ads/mn_iron_source.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/device_prefs.h"
#include "services/core/orvantis_settings.h"
#include "services/facades/manager_ads.h"
#include "services/services_fixture.h"
#include "support/picture_file.h"

using Orvantis::MnIronSource;

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        DataController::resetClassState();
        // Fixed because the "no ads" message is compared as English text.
        engine::Localization::instance().setLanguage("English");
    }
    void TearDown() override {
        ServicesTest::TearDown();
        DataController::resetClassState();
    }
    // The menu's start of the mediation; the units have loaded when this returns.
    void startAdverts(bool messageBox = true) {
        start();
        data = &world->createObject("data")->addComponent<DataController>();
        if (messageBox) PopupController::create(*world);
        ManagerAds::Init();
        // Another test finds initStep at 2 within half a second of Init; the rest of the 1.4 s
        // leaves time for the units to load.
        run(1.4f);
        ASSERT_EQ(MnIronSource::initStep, 2);
    }
    engine::Ads& ads() { return engine::Platform::current().ads; }
    // Unscaled time, because a shown advert holds timeScale at 0 and scaled time would stand
    // still. The policy's lastAdvertTime is compared with this clock.
    float now() const { return static_cast<float>(world->time().unscaledTime); }
    // Runs until the real clock reaches t.
    void runUntil(float t) {
        while (now() < t) world->frame(kFrame);
    }
    // Writes the callbacks down in the order they arrive, so one comparison checks the order, the
    // values and the count. The returned callbacks hold a pointer to this object, so it must stay
    // alive until the advert has answered.
    struct Heard {
        std::vector<std::string> calls;
        ManagerAds::Callback close() {
            return [this](bool shown) { calls.push_back(std::string("close ") + (shown ? "true" : "false")); };
        }
        ManagerAds::Callback reward() {
            return [this](bool got) { calls.push_back(std::string("reward ") + (got ? "true" : "false")); };
        }
    };
    // Null until startAdverts has run; the component belongs to the world, so the pointer is good
    // only as long as that world.
    DataController* data = nullptr;
};

TEST_F(AdsTest, InterstitialsKeep90SecondsFromTheLastAdvertSeen) {
    startAdverts();
    Heard early;
    ManagerAds::TryShowInterstitial("game_over", early.close());
    EXPECT_EQ(early.calls, std::vector<std::string>{"close false"}) << "none in the first 90 s of the process";
    EXPECT_FALSE(ads().isShowing());

    runUntil(90);
    Heard first;
    ManagerAds::TryShowInterstitial("game_over", first.close());
    ASSERT_TRUE(ads().isShowing());
    EXPECT_EQ(world->time().timeScale, 0.0f) << "the game is paused while it shows";
    // A show first books itself 10 s ahead; its close then replaces the booking with the real end,
    // which is checked below.
    EXPECT_NEAR(ManagerAds::lastAdvertTime, now() + 10, 1e-3f);
    ads().completeNow();
    // Callbacks do not come within completeNow; 1.1 s is the time allowed for the close to reach
    // the caller and for the game to run again.
    run(1.1f);
    ASSERT_EQ(first.calls, std::vector<std::string>{"close true"});
    EXPECT_EQ(world->time().timeScale, 1.0f);
    const float seen = ManagerAds::lastAdvertTime;
    // 1.1 s have run since completeNow, yet the recorded time is within 0.2 s of now: it is taken
    // when the close is handled, not when the video ended.
    EXPECT_NEAR(seen, now(), 0.2f);

    // The interval counts from that recorded end. If it is 91.1 s, a request at 180.1 s is refused
    // and one at 181.1 s is shown.
    runUntil(seen + 89);
    Heard tooSoon;
    ManagerAds::TryShowInterstitial("game_over", tooSoon.close());
    EXPECT_EQ(tooSoon.calls, std::vector<std::string>{"close false"});
    runUntil(seen + 90);
    // Also shows that a caller may pass no callback.
    ManagerAds::TryShowInterstitial("game_over", nullptr);
    EXPECT_TRUE(ads().isShowing()) << "90 s after the end of the last advert seen";
}

TEST_F(AdsTest, NoRewardedVideoSaysSoAndBothCallbacksHearFalse) {
    startAdverts();
    ads().rewardedReady = false;
    Heard heard;
    // With no video ready the caller learns it twice: from the returned false, and within a frame
    // from both callbacks, close before reward. A completed video calls them the other way round.
    EXPECT_FALSE(ManagerAds::TryShowRewarded("daily_bonus", heard.close(), heard.reward()));
    frames(1);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"close false", "reward false"}));
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(PopupController::instance()->messageLabel->text, "NO ADS TO SHOW AT THE MOMENT, PLEASE TRY LATER");
    EXPECT_FALSE(ManagerAds::inAdvert);
}

TEST_F(AdsTest, ARewardedVideoThatCompletesRewardsThenCloses) {
    startAdverts();
    // A value other than 1 shows that the close puts back the scale found at the start of the
    // advert and does not simply set 1.
    world->time().timeScale = 0.5f;
    Heard heard;
    ASSERT_TRUE(ManagerAds::TryShowRewarded("multiply_coin", heard.close(), heard.reward()));
    EXPECT_TRUE(ManagerAds::inAdvert);
    Heard second;
    // Refused by the return value alone. Unlike the case of no video being ready, neither callback
    // runs, so a caller that waits for them must look at the result.
    EXPECT_FALSE(ManagerAds::TryShowRewarded("daily_gift", second.close(), second.reward()));
    ads().completeNow();
    run(1.1f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"reward true", "close true"}));
    EXPECT_TRUE(second.calls.empty()) << "a request while an advert shows is dropped unanswered";
    EXPECT_FALSE(ManagerAds::inAdvert);
    EXPECT_EQ(world->time().timeScale, 0.5f);
    Heard interstitial;
    ManagerAds::TryShowInterstitial("game_over", interstitial.close());
    EXPECT_EQ(interstitial.calls, std::vector<std::string>{"close false"}) << "a rewarded video restarts the interval";
}

TEST_F(AdsTest, ASkippedRewardedVideoClosesWithoutAReward) {
    startAdverts();
    Heard heard;
    ASSERT_TRUE(ManagerAds::TryShowRewarded("daily_gift", heard.close(), heard.reward()));
    ads().skipNow();
    run(1.1f);
    // "close true" says that the video was shown, not that it was watched to the end. The reward
    // callback is not called at all, not even with false.
    EXPECT_EQ(heard.calls, std::vector<std::string>{"close true"});
    EXPECT_FALSE(ManagerAds::inAdvert);
}

TEST_F(AdsTest, AVideoThatNeverClosesIsEndedAfterTheTimeout) {
    startAdverts();
    // Short enough to wait for, and between the two checks below: the advert still counts as
    // showing after 4 s and has been ended after 5.5 s.
    Orvantis::OrvantisSettings::ins()->AdvertCloseTimeout = 5;
    ads().advertSeconds = 1e9f;  // the network never reports its close
    Heard heard;
    // Kept because the timeout leaves lastAdvertTime at the value booked when the show began, not
    // at the moment of giving up.
    const float started = now();
    ASSERT_TRUE(ManagerAds::TryShowRewarded("fail_continue", heard.close(), heard.reward()));
    run(4);
    EXPECT_TRUE(ManagerAds::inAdvert);
    engine::LogCapture log;
    run(1.5f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"reward false", "close false"}));
    EXPECT_FALSE(ManagerAds::inAdvert) << "the next advert is not kept out for the process";
    EXPECT_EQ(world->time().timeScale, 1.0f) << "and the game runs again";
    EXPECT_TRUE(log.contains("never reported its close"));
    EXPECT_NEAR(ManagerAds::lastAdvertTime, started + 10, 1e-3f) << "a start that never showed counts 10 s ahead";
}

TEST_F(AdsTest, ASecondShowTellsTheFirstCallerItsShowIsOver) {
    startAdverts();
    Heard first, second;
    // Called on the ad unit itself, because ManagerAds drops a second request while an advert
    // shows and the unit's own handling would never be reached.
    MnIronSource::rewarded->Show("a", first.close(), first.reward());
    EXPECT_TRUE(first.calls.empty());
    MnIronSource::rewarded->Show("b", second.close(), second.reward());
    // The unit answers the first caller within the second Show call, before any frame runs, so no
    // caller is left waiting when its callbacks are replaced.
    EXPECT_EQ(first.calls, (std::vector<std::string>{"close false", "reward false"}));
    run(1.2f);
    // The second show fails because the network is still busy with the first. Its reward comes
    // before its close, the reverse of the order the replaced caller heard.
    EXPECT_EQ(second.calls, (std::vector<std::string>{"reward false", "close false"})) << "the first still shows";
    EXPECT_EQ(first.calls.size(), 2u) << "each callback runs once";
}

TEST_F(AdsTest, AnAdFreePlayerGetsNoBannerNorInterstitialButRewardedVideos) {
    startAdverts();
    data->setAdFree(true);
    ManagerAds::TrySetBanner(true);
    EXPECT_FALSE(ads().bannerVisible());
    // Past the first 90 s, so the refusal below can come only from the ad-free mark and not from
    // the spacing.
    runUntil(95);
    Heard heard;
    ManagerAds::TryShowInterstitial("game_over", heard.close());
    EXPECT_EQ(heard.calls, std::vector<std::string>{"close false"});
    EXPECT_TRUE(ManagerAds::TryShowRewarded("daily_bonus", nullptr, nullptr));

    data->setAdFree(false);
    // Ends the rewarded video before the banner is asked for, so that no advert is showing when
    // the mark's effect on the banner is checked.
    ads().completeNow();
    run(1.1f);
    ManagerAds::TrySetBanner(true);
    EXPECT_TRUE(ads().bannerVisible());
    ManagerAds::TrySetBanner(false);
    EXPECT_FALSE(ads().bannerVisible());
}

// The start-up hooks run in no set order: settings that leave the start to the layer start the
// mediation 2 s after the first scene whichever hook runs first.
TEST_F(AdsTest, SettingsThatLeaveTheStartToTheLayerStartTheMediationTwoSecondsAfterTheFirstScene) {
    ASSERT_NE(Orvantis::OrvantisSettings::ins(), nullptr);
    // Changed in the loaded record before start, because the start-up hooks read it there.
    Orvantis::OrvantisSettings::ins()->AdManagerVersion = 2;
    start();
    // 1.9 s and then 2.2 s lie on either side of the 2 s delay; an initStep of -1 means that no
    // start has been made.
    run(1.9f);
    EXPECT_EQ(MnIronSource::initStep, -1);
    run(0.3f);
    EXPECT_EQ(MnIronSource::initStep, 2);
}

TEST_F(AdsTest, MediationStartsOncePerProcessAndOnlyWhenAsked) {
    start();
    // Longer than the 2 s after which the layer starts the mediation when the settings leave that
    // to it.
    run(3);
    EXPECT_EQ(MnIronSource::initStep, -1) << "the shipped settings leave the start to the game";
    ManagerAds::Init();
    run(0.5f);
    EXPECT_EQ(MnIronSource::initStep, 2);
    // Its address is kept to see whether the later calls put a new unit in its place.
    auto* unit = MnIronSource::rewarded.get();
    ManagerAds::hasInit = true;
    // Both ways in are tried again, through ManagerAds and straight at the mediation layer, and
    // neither may replace the units.
    ManagerAds::Init();
    MnIronSource::Init();
    run(0.5f);
    EXPECT_EQ(MnIronSource::rewarded.get(), unit) << "no second start";
    EXPECT_TRUE(engine::Platform::current().ads.initialised());
    EXPECT_TRUE(engine::Platform::current().ads.networkStateTracked);
    EXPECT_TRUE(engine::Platform::current().ads.integrationValidated);
    run(1.0f);  // the banner loads a second after the start
    EXPECT_EQ(engine::Platform::current().ads.bannerSize, "BANNER");
    EXPECT_EQ(engine::Platform::current().ads.bannerPosition, "bottom");
}

TEST_F(AdsTest, WithoutTheSettingsRecordAdvertsStillWork) {
    TempDataDir empty;
    engine::LogCapture log;
    startAdverts(false);
    Heard heard;
    ASSERT_TRUE(ManagerAds::TryShowRewarded("daily_bonus", heard.close(), heard.reward()));
    ads().completeNow();
    run(1.1f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"reward true", "close true"}));
    EXPECT_FALSE(log.contains("lanesplit-desktop-mediation"));
}

TEST_F(AdsTest, TheMediationKeyIsNeverLogged) {
    // Opened before the start, so that lines written while the mediation starts are searched too.
    engine::LogCapture log;
    startAdverts();
    const auto* s = Orvantis::OrvantisSettings::ins();
    // Fatal, because the key and the token to search for are read from this record.
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(log.contains(s->platform->IronSourceKey));
    EXPECT_FALSE(log.contains(s->platform->AdjustToken));
}

TEST_F(AdsTest, TheMediationsConsentViewShowsForAGrantedConsentUntilAccepted) {
    // Stored before the start, so the layer meets a player who was already asked and agreed to
    // both.
    for (const char* key : {"ConsentAsked", "AnalyticConsent", "AdvertisingConsent"})
        Orvantis::DevicePrefs::SetInt(key, 1);
    engine::LogCapture log;
    startAdverts();
    ASSERT_TRUE(ads().consentViewShowing()) << log.text();
    EXPECT_FALSE(Orvantis::DataPermissionPanel::Consent_Advertising()) << "off while the view asks";
    EXPECT_FALSE(ads().consent);

    constexpr int w = 1280, h = 720;
    // The pixel checked below holds the button only at this size, so screen and surface must both
    // keep it.
    engine::Screen::current() = {w, h, 0, 0, w, h};
    engine::OffscreenSurface surface(w, h);
    engine::InterfaceRenderer(surface.renderer()).draw(*world);
    const auto file = test::pictureFolder(dir.path()) / "consent_view.png";
    ASSERT_TRUE(surface.savePng(file));
    const test::Picture picture(file);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture.brightness(w / 2, 480), 400) << "the yellow accept button in the middle";

    engine::ui::click(*world, "consentview/accept");
    // The view gets a frame to leave the world before it is looked up.
    frames(1);
    EXPECT_FALSE(ads().consentViewShowing());
    EXPECT_EQ(world->find("consentview"), nullptr);
    EXPECT_TRUE(Orvantis::DataPermissionPanel::Consent_Advertising());
    EXPECT_TRUE(ads().consent) << "the accepted consent reaches the mediation";
    EXPECT_TRUE(log.contains("IronSource:onConsentViewDidAcceptEvent:pre"));
    EXPECT_TRUE(log.contains("IronSource:onConsentViewDidFailToLoadWithErrorEvent:pre:already accepted"))
        << "the granted consent asks again; an accepted view is not shown twice";
}

TEST_F(AdsTest, AnOfferwallThatCannotShowSaysSo) {
    startAdverts();
    engine::LogCapture log;
    // The unit asks for availability first and logs the answer. The direct call further down goes
    // past that check, since the mediation's own failure event would not come otherwise.
    MnIronSource::offerwall->Show();
    EXPECT_TRUE(log.contains("IronSource:isOfferwallAvailable:false"));
    ads().showOfferwall();  // the mediation's own refusal
    EXPECT_TRUE(log.contains("IronSource:onOfferwallShowFailedEvent:no offerwall available"));
}
