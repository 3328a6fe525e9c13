#pragma once
// The services layer's analytics pipeline and event model. Every event is a name and its
// values; the pipeline adds the per-event fields (event id, time, session, install, device,
// application), keeps reserved keys out of level events, and hands each event to every
// endpoint. It starts itself before the first scene (a load hook) on the kept object
// "OrvantisAnalytics", and produces the layer's own events: install, sessions, retention,
// attribution, the advertising id; the game reaches it through DORovuroriz and the ad units.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "services/analytics/ab_test.h"
#include "services/analytics/endpoint.h"
#include "services/analytics/parameters.h"

namespace Orvantis {

class OrvantisSettings;

enum class StandardEventType : int {
    Install = 0,
    SessionStart = 1,
    HardwareInfo = 2,
    Screen = 3,
    Button = 4,
    Purchase = 5,
    Subscription = 6,
    AdCompleted = 7,
    LevelStarted = 8,
    LevelSucceeded = 9,
    Retention = 10,
    LevelFailed = 11,
    Progress = 12,
    Attribution = 13,
    Log = 14,
    AdStarted = 15,
    AdStarting = 16,
    AdRevenue = 17,
    ABTestStart = 18,
    ABTestEnd = 19,
};

// What the attribution SDK reports for this install.
struct AttributionRecord {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken;
};

struct AnalyticsParameters {
    // The event names of the standard types; HardwareInfo has none (dropped).
    static const std::map<StandardEventType, std::string>& standardEventMapping();
    // "api", "event_id", "time", "sid", "last_interaction", "app_id", "version", "udid", "iid",
    // "os", "os_version": built on first use, the per-event ones replaced for each event.
    static const Parameters& defaultParameters();
    static inline int androidVersion = -1;  // no Android SDK level on a desktop
    static void resetProcessState();
};

// The reserved keys, in declaration order; any key beginning with "ab_" is reserved too.
struct AnalyticsReservedFields {
    static const std::vector<std::string>& all();
};

class Analytics : public engine::Behaviour {
public:
    static inline const std::string UNKNOWN = "UNKNOWN";
    static const std::map<std::string, std::string>& AdTypes();

    static inline Analytics* instance = nullptr;
    static inline std::vector<std::unique_ptr<Endpoint>> loggers;
    static inline std::vector<ABTest> ABTests;  // empty until Init
    static inline engine::Object* _abTestPanel = nullptr;
    static inline std::vector<std::string> reservedKeywords;
    static inline OrvantisSettings* settings = nullptr;
    static inline std::string SESSION_ID;
    static inline std::chrono::system_clock::time_point LastEventTime;
    static inline int SESSION_TIMEOUT_INTERVAL = 300;
    static inline std::optional<AttributionRecord> attributionCache;
    static inline bool IsNewInstallSession = false;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the analytics' own name for it; no macro or library uses it
    static inline std::string _InstallID;
    static inline bool hasInitAdjust = false;
    static inline float levelStartTime = 0;
    static inline int lastPlayedLevelCache = 0;

    // Load hooks, before the first scene: AutoInit then Init.
    static void AutoInit();
    static void Init();

    static void LogEvent(const std::string& eventName, Parameters& parameters);
    static void LogEvent(const std::string& eventName, Parameters&& parameters = {});
    static void LogStandardEvent(StandardEventType eventType, Parameters parameters = {});
    static void LogLevelStarted(int levelID, const Parameters& parameters = {});
    static void LogLevelSucceeded(int levelID, int seconds = 0, const Parameters& parameters = {});
    static void LogLevelFailed(int levelID, int seconds = 0, const Parameters& parameters = {});
    static void LogAdWillDisplay(const std::string& adType, const std::string& source, const std::string& network);
    static void LogAdStarted(const std::string& adType, const std::string& source, const std::string& network,
                             double revenue);
    static void LogAdDisplayed(const std::string& adType, const std::string& source);
    static void LogAdRevenue(const std::string& adType, const std::string& adunit, const std::string& network,
                             double revenue);
    static void LogScreen(const std::string& screenName);
    static void LogButton(const std::string& screenName, const std::string& buttonName);
    static void LogProgress(const std::string& progress_type, const std::string& unit);
    static void LogAdjustEvent(const std::string& token);
    static std::string StandardType(const std::string& adType);

    static int lastPlayedLevel() { return lastPlayedLevelCache; }
    static void setLastPlayedLevel(int level);
    static std::string InstallID();
    static int LastInteraction();

    // A/B tests. An unknown name logs "AB Test not found" (a group of -1).
    static std::vector<std::string> StartedAbTests();  // the tests already announced
    static void setStartedAbTests(const std::vector<std::string>& names);
    static int GetGroupForABTest(const std::string& abTestName);
    static void OverrideGroupForABTest(const std::string& abTestName, int groupID);
    static void ClearOverrideGroupForABTest(const std::string& abTestName);
    static std::vector<ABTest>& GetABTests() { return ABTests; }
    static Parameters GetABTestParameters();  // "ab_" + name -> group, in test order
    // The debug panel of the tests and their groups, kept across scene loads while shown.
    static void ShowABTestPanel();
    static void HideABTestPanel();
    static std::string GetMaxVariable(const std::string& /*key*/, const std::string& defaultValue) {
        return defaultValue;
    }

    static bool isReservedKey(const std::string& key);
    static Parameters RemoveReservedKeys(const Parameters& parameters);

    // The cohort day: whole days from the local date of the install to today's.
    static int CohortDay();
    // Reported on the next frame.
    static void attributionChanged(AttributionRecord record) { attributionCache = std::move(record); }

    static void resetProcessState();

    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    static void InitAdjust();
    static void CreateABTests();
    static ABTest* findABTest(const std::string& abTestName);
    static void LogInstall();
    static void LogRetention();
    static void CollectAdvertisingId();
    static void ReportAttribution(const AttributionRecord& record);
    static void SessionTest();
    static void LogLevelResult(StandardEventType type, int levelID, int seconds, const Parameters& parameters);
    static void SaveEventLogs();
    static inline std::vector<engine::Subscription> consentSubscriptions_;
};

}  // namespace Orvantis
