/*
 * Reads the settings file into one heap record that the whole process shares. ins() returns the
 * held record or calls load(), which reads the fields through small helpers for token lists,
 * platform records and the log level, and then runs Init(). The record is stored once load() has
 * returned, so a load that throws leaves nothing behind and the next ins() starts over. A pointer
 * from ins() stays good until forget().
 */
#include "services/core/orvantis_settings.h"

#include <filesystem>
#include <memory>

#include <spdlog/spdlog.h>

#include "engine/data/content.h"

namespace Orvantis {
namespace {

using engine::data::Record;

// The holder is made on first use, so it does not depend on the order in which static objects of
// different files are initialised.
std::unique_ptr<OrvantisSettings>& held() {
    static std::unique_ptr<OrvantisSettings> settings;
    return settings;
}

// Entries keep the file's order. One without a count gets 1, and a token left out becomes an empty
// text.
std::vector<EventTokenInfo> tokens(Record& owner, std::string_view key) {
    std::vector<EventTokenInfo> out;
    const auto& list = owner.array(key, false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Record r = owner.at(key, i);
        EventTokenInfo t;
        t.count = r.opt<int>("count", 1);
        t.adjustToken = r.opt<std::string>("adjustToken", "");
        t.firebaseToken = r.opt<std::string>("firebaseToken", "");
        r.done();
        out.push_back(std::move(t));
    }
    return out;
}

RepeatedEventTokenInfo repeated(Record& owner, std::string_view key) {
    if (!owner.has(key)) return {};
    Record r = owner.child(key);
    RepeatedEventTokenInfo t{r.opt<std::string>("adjustToken", ""), r.opt<std::string>("firebaseToken", "")};
    r.done();
    return t;
}

// Without the key the result is a record of empty texts and lists, so callers need no separate
// case for a missing platform. PlatformKey is not read here; Init() sets it.
PlatformConfig platformConfig(Record& owner, std::string_view key) {
    PlatformConfig p;
    if (!owner.has(key)) return p;
    Record r = owner.child(key);
    p.IronSourceKey = r.opt<std::string>("IronSourceKey", "");
    p.ApplovinKey = r.opt<std::string>("ApplovinKey", "");
    p.ApplovinKey_Interstitial = r.opt<std::string>("ApplovinKey_Interstitial", "");
    p.ApplovinKey_Rewarded = r.opt<std::string>("ApplovinKey_Rewarded", "");
    p.ApplovinKey_Banner = r.opt<std::string>("ApplovinKey_Banner", "");
    p.ApplovinKey_AppOpen = r.opt<std::string>("ApplovinKey_AppOpen", "");
    p.AdjustToken = r.opt<std::string>("AdjustToken", "");
    p.RepeatedInterstitialEvent = repeated(r, "RepeatedInterstitialEvent");
    p.RepeatedRewardedEvent = repeated(r, "RepeatedRewardedEvent");
    p.ClickInterstitialEvents = tokens(r, "ClickInterstitialEvents");
    p.WatchInterstitialEvents = tokens(r, "WatchInterstitialEvents");
    p.ClickRewardedEvents = tokens(r, "ClickRewardedEvents");
    p.WatchRewardedEvents = tokens(r, "WatchRewardedEvents");
    p.LevelAchievedEvents = tokens(r, "LevelAchievedEvents");
    p.RetentionEvents = tokens(r, "RetentionEvents");
    r.done();
    return p;
}

// Names must match exactly, capitals included: "debug" is refused, while a missing field gives
// WARNING.
LogLevel logLevel(Record& r) {
    static const std::pair<const char*, LogLevel> names[] = {{"DEBUG", LogLevel::DEBUG},
                                                             {"WARNING", LogLevel::WARNING},
                                                             {"ERROR", LogLevel::ERROR},
                                                             {"FATAL", LogLevel::FATAL}};
    const auto text = r.opt<std::string>("LogLevel", "WARNING");
    for (const auto& [name, level] : names)
        if (text == name) return level;
    // This call must not return, as the function has no level to give past this point.
    r.fail("LogLevel", "expected DEBUG, WARNING, ERROR or FATAL");
}

std::unique_ptr<OrvantisSettings> load() {
    const nlohmann::json json = engine::data::loadJson(OrvantisSettings::kFile);
    Record r(json, engine::data::displayName(OrvantisSettings::kFile), "");
    // This local hides the function held() for the rest of load(); storing the record is left to
    // ins().
    auto held = std::make_unique<OrvantisSettings>();
    OrvantisSettings& s = *held;
    s.packageAutoUpdate = r.opt<bool>("packageAutoUpdate", true);
    s.ApplicationID = r.opt<std::string>("ApplicationID", "");
    // After the key come the default and then the limits: 1 when absent, within 0 to 2.
    s.AdManagerVersion = r.opt<int>("AdManagerVersion", 1, 0, 2);
    s.ManualAdManagerInit = r.opt<bool>("ManualAdManagerInit", false);
    s.CrossPromoEnabled = r.opt<bool>("CrossPromoEnabled", false);
    s.InterstitialReloadAttemptInterval = r.opt<float>("InterstitialReloadAttemptInterval", 5.0f);
    s.GameLogo = r.opt<std::string>("GameLogo", "");
    s.GDPRBannerPosY = r.opt<float>("GDPRBannerPosY", 0.0f);
    s.GDPRBannerAnchorY = r.opt<float>("GDPRBannerAnchorY", 0.8f);
    s.PushInterval = r.opt<float>("PushInterval", 3.0f, 0.0f, 3600.0f);
    s.LogLevel = logLevel(r);
    for (std::size_t i = 0; i < r.array("ABTestElements", false).size(); ++i) {
        Record e = r.at("ABTestElements", i);
        // Percent is a fraction despite its name: a quarter is written 0.25, and 25 is out of
        // range.
        s.ABTestElements.push_back(
            {e.req<std::string>("Name"), e.req<float>("Percent", 0.0f, 1.0f), e.req<int>("GroupCount", 0, 1000)});
        e.done();
    }
    for (std::size_t i = 0; i < r.array("ExperimentElements", false).size(); ++i) {
        Record e = r.at("ExperimentElements", i);
        s.ExperimentElements.push_back({e.req<std::string>("ExperimentID"), e.req<float>("Percent", 0.0f, 1.0f)});
        e.done();
    }
    s.InitNotifications = r.opt<int>("InitNotifications", 3);
    // Passing the member as its own default leaves the header's initialiser as the one place to
    // change it. Where a literal is passed instead, such as 5.0f above, the two have to be kept
    // equal.
    s.NotificationTitle = r.opt<std::string>("NotificationTitle", s.NotificationTitle);
    s.NotificationMessage = r.opt<std::string>("NotificationMessage", s.NotificationMessage);
    s.platform_Android = platformConfig(r, "platform_Android");
    s.platform_IOS = platformConfig(r, "platform_IOS");
    s.BigqueryAddress = r.opt<std::string>("BigqueryAddress", "");
    s.SnowflakeAddress = r.opt<std::string>("SnowflakeAddress", "");
    s.StoreLink = r.opt<std::string>("StoreLink", "");
    s.UnexistingString = r.opt<std::string>("UnexistingString", s.UnexistingString);
    // A stored string equal to the marker reads as absent, so the marker has to be a text no real
    // value would use.
    if (s.UnexistingString.empty()) r.fail("UnexistingString", "expected a marker text");
    s.EventLogCap = r.opt<int>("EventLogCap", s.EventLogCap, 1, 1000000);
    s.AdvertCloseTimeout = r.opt<float>("AdvertCloseTimeout", s.AdvertCloseTimeout, 1.0f, 86400.0f);
    s.DebugFreeAdverts = r.opt<bool>("DebugFreeAdverts", false);
    r.done();
    return held;
}

}  // namespace

OrvantisSettings* OrvantisSettings::ins() {
    auto& settings = held();
    if (settings) return settings.get();
    // Tested at each call until a record is held, so a file that turns up later is still picked
    // up.
    if (!std::filesystem::exists(engine::data::dataDir() / kFile)) {
        spdlog::error("OrvantisSettings:null");
        return nullptr;
    }
    settings = load();
    // Init() stores a pointer into the record, so it runs on the heap object at its lasting
    // address.
    settings->Init();
    return settings.get();
}

void OrvantisSettings::forget() { held().reset(); }

void OrvantisSettings::Init() {
    platform_Android.PlatformKey = "Android";
    platform_IOS.PlatformKey = "IOS";
    platform = &platform_Android;
}

}  // namespace Orvantis
