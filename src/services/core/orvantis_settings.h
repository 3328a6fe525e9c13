#pragma once
// The services layer's settings record (data/services/OrvantisSettings.json): vendor keys and
// tokens, analytics addresses, intervals and the log level. Every part of the layer reads it
// through OrvantisSettings::ins() and copes with none (the file missing).
#include <string>
#include <vector>

namespace Orvantis {

enum class LogLevel : int { DEBUG = 0, WARNING = 1, ERROR = 2, FATAL = 3 };

struct EventTokenInfo {
    int count = 1;  // the ad count, level or day at which the event fires
    std::string adjustToken;
    std::string firebaseToken;
};

struct RepeatedEventTokenInfo {
    std::string adjustToken;
    std::string firebaseToken;
};

struct ABTestElement {
    std::string Name;
    float Percent = 0;
    int GroupCount = 0;
};

struct ExperimentElement {
    std::string ExperimentID;
    float Percent = 0;
};

struct PlatformConfig {
    std::string PlatformKey;
    std::string IronSourceKey;  // mediation application key: a secret, never logged
    std::string ApplovinKey, ApplovinKey_Interstitial, ApplovinKey_Rewarded, ApplovinKey_Banner, ApplovinKey_AppOpen;
    std::string AdjustToken;  // attribution application token: a secret, never logged
    RepeatedEventTokenInfo RepeatedInterstitialEvent, RepeatedRewardedEvent;
    std::vector<EventTokenInfo> ClickInterstitialEvents, WatchInterstitialEvents, ClickRewardedEvents,
        WatchRewardedEvents, LevelAchievedEvents, RetentionEvents;
};

class OrvantisSettings {
public:
    static constexpr const char* kFile = "services/OrvantisSettings.json";

    bool packageAutoUpdate = true;
    std::string ApplicationID;
    int AdManagerVersion = 1;
    bool ManualAdManagerInit = false;
    bool CrossPromoEnabled = false;
    float InterstitialReloadAttemptInterval = 5;
    std::string GameLogo;  // a picture name; nothing reads it
    float GDPRBannerPosY = 0;
    float GDPRBannerAnchorY = 0.8f;
    float PushInterval = 3;
    Orvantis::LogLevel LogLevel = Orvantis::LogLevel::WARNING;
    std::vector<ABTestElement> ABTestElements;
    std::vector<ExperimentElement> ExperimentElements;
    int InitNotifications = 3;
    std::string NotificationTitle = "We missed you!";
    std::string NotificationMessage = "Isn't it the perfect time for a little more?";
    PlatformConfig* platform = nullptr;  // set by Init: always the Android record
    PlatformConfig platform_Android;
    PlatformConfig platform_IOS;

    // Our own: what the phone build kept in code.
    std::string BigqueryAddress;   // first analytics server (the events go to its "/event"); no upload runs
    std::string SnowflakeAddress;  // second analytics server
    std::string StoreLink;         // the app store's page link; the application id follows it
    std::string UnexistingString = "__orvantis_no_value__";  // "no value" in string preferences
    int EventLogCap = 2000;                                  // events kept per endpoint log, newest first
    float AdvertCloseTimeout = 180;  // real seconds after which an advert that never closed is ended
    // Every advert available and every show a success, with no mediation: a debug aid.
    bool DebugFreeAdverts = false;

    OrvantisSettings() = default;
    OrvantisSettings(const OrvantisSettings&) = delete;  // platform points into the record
    OrvantisSettings& operator=(const OrvantisSettings&) = delete;

    // The record, loaded on first use. None when the file is missing (logged; the next call
    // tries again); a malformed file throws a content error naming the file and field.
    static OrvantisSettings* ins();
    static void forget();  // the next ins() reads the file again (tests)

    void Init();
};

}  // namespace Orvantis
