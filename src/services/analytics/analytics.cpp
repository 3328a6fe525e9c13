/*
 * Builds game events as named parameter sets and hands each one to the endpoints in a shared
 * static list. A load hook runs before the first scene: it restores the last played level, creates
 * the kept object and the endpoints, then sends the start-up events. The typed log methods choose
 * a name and values, and those paths meet in LogEvent, which adds the common fields. Once running,
 * the per-frame update reports cached attribution, checks for a new session when there is input,
 * and ticks the endpoints. Sessions, install and retention rest on values kept in DevicePrefs and
 * in the static members, so events logged before Init reach no endpoint.
 */
#include "services/analytics/analytics.h"

#include <cmath>
#include <ctime>
#include <random>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "core/game_clock.h"
#include "engine/core/load_hooks.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/device_prefs.h"
#include "services/core/layer_log.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis {
namespace {

// Initialising this constant is what registers the hook; nothing else in the file calls the two
// start-up steps. The last played level is restored first, so it is in place before any event that
// carries it as level_id.
const bool registered = engine::LoadHooks::add(engine::LoadPhase::BeforeFirstScene, [] {
    Analytics::AutoInit();
    Analytics::Init();
});

constexpr const char* kApplicationId = "com.lanesplit.game";

// One generator, seeded on first use and shared by every id made here, so successive ids continue
// one random sequence.
std::mt19937_64& generator() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}

// 32 hex digits; with hyphens in the usual 8-4-4-4-12 form when asked.
std::string guid(bool hyphens) {
    std::uniform_int_distribution<int> digit(0, 15);
    std::string out;
    for (int i = 0; i < 32; ++i) {
        int d = digit(generator());
        // Indexes count from 0, so 12 is the first digit of the third group.
        if (i == 12) d = 4;            // version 4
        // Keeps the low two bits and sets the top one, so the digit falls in 8 to b: a drawn 13
        // gives 13 & 3 = 1, then 8 | 1 = 9.
        if (i == 16) d = 8 | (d & 3);  // the variant
        out += "0123456789abcdef"[d];
        // The hyphen goes after digits 8, 12, 16 and 20, which makes 36 characters in total.
        if (hyphens && (i == 7 || i == 11 || i == 15 || i == 19)) out += '-';
    }
    return out;
}

long long unixMilliseconds() {
    using namespace std::chrono;
    // Takes the device clock from game_clock, as CohortDay does, whereas the idle time in
    // LastInteraction is measured on system_clock.
    return duration_cast<milliseconds>(game_clock::deviceUtcNow().time_since_epoch()).count();
}

// Real time since the process started.
float realTimeSinceStart() {
    // The start point is fixed on the first call. Level timing only subtracts one reading from
    // another, and a steady clock keeps that difference unaffected by changes to the wall clock.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

// Reduces a time to its local calendar date, so subtracting two results counts midnights passed
// and not 24-hour spans: 23:50 to 00:10 the next day is 1.
std::chrono::sys_days localDate(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
}

std::string orUnknown(const std::string& s) { return s.empty() ? Analytics::UNKNOWN : s; }

// Returns the token of the first entry whose count matches exactly, or an empty string, which
// LogAdjustEvent ignores. The result refers into the table or to the static, so it must not
// outlive the table.
const std::string& firstToken(const std::vector<EventTokenInfo>& table, int count) {
    static const std::string none;
    for (const auto& e : table)
        if (e.count == count) return e.adjustToken;
    return none;
}

}  // namespace

// A type missing here is silently dropped by LogStandardEvent. Names do not always follow the
// enumerators: AdCompleted goes out as "ad_displayed", while AdStarting and AdStarted are separate
// events.
const std::map<StandardEventType, std::string>& AnalyticsParameters::standardEventMapping() {
    using T = StandardEventType;
    static const std::map<StandardEventType, std::string> names{{T::Install, "install"},
                                                                {T::SessionStart, "session_start"},
                                                                {T::Screen, "screen"},
                                                                {T::Button, "button"},
                                                                {T::Purchase, "purchase"},
                                                                {T::Subscription, "subscription"},
                                                                {T::AdCompleted, "ad_displayed"},
                                                                {T::LevelStarted, "level_start"},
                                                                {T::LevelSucceeded, "level_success"},
                                                                {T::Retention, "retention"},
                                                                {T::LevelFailed, "level_failed"},
                                                                {T::Progress, "progress"},
                                                                {T::Attribution, "attribution_adjust"},
                                                                {T::Log, "log"},
                                                                {T::AdStarted, "ad_started"},
                                                                {T::AdStarting, "ad_starting"},
                                                                {T::AdRevenue, "ad_revenue"},
                                                                {T::ABTestStart, "ab_start"},
                                                                {T::ABTestEnd, "ab_end"}};
    return names;
}

namespace {
// Empty until defaultParameters first runs; being optional lets resetProcessState force a rebuild.
std::optional<Parameters>& defaults() {
    static std::optional<Parameters> d;
    return d;
}
}  // namespace

const Parameters& AnalyticsParameters::defaultParameters() {
    auto& d = defaults();
    // Built once, so app_id, version, udid, iid and os_version keep the values they had on the
    // first call. Changing the settings or androidVersion later has no effect until
    // resetProcessState.
    if (!d) {
        const OrvantisSettings* s = OrvantisSettings::ins();
        d = Parameters{{"api", 1},
                       {"event_id", guid(true)},
                       {"time", unixMilliseconds()},
                       {"sid", Analytics::SESSION_ID},
                       {"last_interaction", 0},
                       {"app_id", s && !s->ApplicationID.empty() ? s->ApplicationID : std::string(kApplicationId)},
                       {"version", std::string(LANESPLIT_VERSION)},
                       {"udid", DataController::deviceUniqueIdentifier()},
                       {"iid", Analytics::InstallID()},
                       {"os", std::string("linux")},
                       {"os_version", androidVersion}};
    }
    return *d;
}

// Both are reset together, because the cached set holds a copy of androidVersion.
void AnalyticsParameters::resetProcessState() {
    defaults().reset();
    androidVersion = -1;
}

// Init copies this list into reservedKeywords, which is what isReservedKey searches. A new system
// field that callers of the level events must not set belongs here.
const std::vector<std::string>& AnalyticsReservedFields::all() {
    static const std::vector<std::string> keys{"time",
                                               "type",
                                               "sid",
                                               "iid",
                                               "app_id",
                                               "os",
                                               "version",
                                               "api",
                                               "os_version",
                                               "screen_name",
                                               "udid",
                                               "event_id",
                                               "idfa",
                                               "button",
                                               "price",
                                               "receipt",
                                               "currency",
                                               "sku",
                                               "purchase_source",
                                               "purchase_verification",
                                               "ad_type",
                                               "ad_source",
                                               "ad_unit",
                                               "ad_network",
                                               "ad_revenue",
                                               "level_id",
                                               "progress_type",
                                               "progress_id",
                                               "replay",
                                               "retention_day",
                                               "level_duration",
                                               "installer",
                                               "device_model",
                                               "operating_system",
                                               "graphics_memory",
                                               "cpu_frequency",
                                               "battery_level",
                                               "ab_name",
                                               "ab_variant",
                                               "last_interaction"};
    return keys;
}

// Maps accepted spellings to the reported type, so INTER and INTER_REGULAR both become
// INTERSTITIAL. Keys must be upper case, since StandardType converts its input before looking it
// up.
const std::map<std::string, std::string>& Analytics::AdTypes() {
    static const std::map<std::string, std::string> types{
        {"INTERSTITIAL", "INTERSTITIAL"}, {"INTER", "INTERSTITIAL"},      {"INTER_REGULAR", "INTERSTITIAL"},
        {"REWARDED", "REWARDED"},         {"REWARDED_VIDEO", "REWARDED"}, {"BANNER", "BANNER"},
        {"CROSSPROMO", "CROSSPROMO"},     {"APPOPEN", "APPOPEN"},         {"MREC", "MREC"}};
    return types;
}

// ---- Start-up

void Analytics::AutoInit() { lastPlayedLevelCache = DevicePrefs::GetInt("ov_last_played", 0); }

void Analytics::Init() {
    // Assigned ahead of the guard, so a repeated call still refreshes the settings pointer.
    settings = OrvantisSettings::ins();
    // A second call stops here while an instance lives, which keeps the endpoints and start-up
    // events from being doubled.
    if (instance || !engine::World::exists()) return;
    // A session id that survived the destruction of an earlier instance is kept, so the session
    // continues. A fresh one starts its idle clock now, otherwise last_interaction would count
    // from the epoch.
    if (SESSION_ID.empty()) {
        SESSION_ID = guid(false);
        LastEventTime = std::chrono::system_clock::now();
    }
    engine::Object* object = engine::World::current().createObject("OrvantisAnalytics", nullptr, false);
    object->keepAcrossLoads();
    instance = &object->addComponent<Analytics>();
    // Activated only once the component is attached and instance points to it.
    object->setActive(true);

    // The endpoints must exist and be initialised before the first event below, as LogEvent just
    // loops over this list and an empty one loses the event.
    loggers.clear();
    loggers.push_back(std::make_unique<BigqueryEndpoint>());
    loggers.push_back(std::make_unique<SnowflakeEndpoint>());
    for (auto& logger : loggers) logger->Init();

    InitAdjust();
    if (DevicePrefs::GetInt("INSTALL_LOGGED", 0) != 1) {
        // Stored before the event is sent, so an install is logged at most once even if the run
        // ends in between.
        DevicePrefs::SetInt("INSTALL_LOGGED", 1);
        IsNewInstallSession = true;
        CreateABTests();
        LogInstall();
    } else {
        CreateABTests();
    }
    LogEvent("session_start");
    LogStandardEvent(StandardEventType::HardwareInfo);  // has no name: dropped
    // Until this copy is made isReservedKey catches only the "ab_" prefix. The start-up events
    // above do not pass through that filter, so they may carry reserved keys.
    reservedKeywords = AnalyticsReservedFields::all();
    CollectAdvertisingId();
    LogRetention();
}

// Runs once per process state: hasInitAdjust outlives the instance, so a later Init does not start
// attribution again.
void Analytics::InitAdjust() {
    if (hasInitAdjust) return;
    hasInitAdjust = true;
    spdlog::debug("InitAdjust");
    const std::string token = settings && settings->platform ? settings->platform->AdjustToken : std::string();
    if (token.empty()) spdlog::warn("InitAdjust: no attribution token in the settings");
    auto& attribution = engine::Platform::current().analytics;
    // Started even with an empty token, after the warning above.
    attribution.startAttribution(token, true, true);
    // Attribution is online only with analytics consent. The answer is read afresh each time the
    // consent screen hides, so a changed choice takes effect then.
    const auto applyConsent = [] {
        engine::Platform::current().analytics.attribution.offline = !DataPermissionPanel::Consent_Analytics();
    };
    consentSubscriptions_.clear();
    consentSubscriptions_.push_back(
        DataPermissionPanel::OnConsentScreenVisibilityChanged.subscribe([applyConsent](bool visible) {
            if (!visible) applyConsent();
        }));
    // If consent was already asked for, the stored answer applies at once; otherwise the offline
    // flag stays as it is until the screen closes.
    if (DataPermissionPanel::Consent_Asked()) applyConsent();
}

// Called only from Init, behind the INSTALL_LOGGED flag. The battery level is a constant -1 here,
// not a reading.
void Analytics::LogInstall() {
    const engine::DeviceInfo& device = engine::Platform::current().device;
    LogStandardEvent(StandardEventType::Install, {{"installer", std::string()},
                                                  {"device_model", device.deviceModel()},
                                                  {"operating_system", device.osVersion()},
                                                  {"graphics_memory", device.graphicsMemoryMB()},
                                                  {"cpu_frequency", device.processorFrequencyMHz()},
                                                  {"battery_level", -1.0f}});
}

int Analytics::CohortDay() {
    int installed = DevicePrefs::GetInt("ov_install_timestamp", -1);
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(game_clock::deviceUtcNow());
    // No stored time means this is the first call: now becomes the install time and the result is
    // 0. The stored value is in whole seconds since the epoch.
    if (installed < 0) {
        installed = static_cast<int>(now.time_since_epoch().count());
        DevicePrefs::SetInt("ov_install_timestamp", installed);
    }
    // A clock set back before the install date gives a negative count, which matches no retention
    // day.
    const auto days = localDate(now.time_since_epoch().count()) - localDate(installed);
    return static_cast<int>(days.count());
}

void Analytics::LogRetention() {
    const int day = CohortDay();
    static constexpr int kDays[] = {1, 3, 7, 14};
    // Each listed day is reported once and only in rising order. With 1 stored, a start on day 4
    // sends nothing and one on day 7 sends 7; day 3 is then never sent, even if the clock goes
    // back.
    if (std::ranges::find(kDays, day) == std::end(kDays) || day <= DevicePrefs::GetInt("ov_last_cohort", 0)) return;
    DevicePrefs::SetInt("ov_last_cohort", day);
    // The attribution event is sent only if the settings have a token for exactly this day; the
    // analytics event goes out either way.
    if (settings && settings->platform) LogAdjustEvent(firstToken(settings->platform->RetentionEvents, day));
    LogStandardEvent(StandardEventType::Retention, {{"retention_day", day}});
}

void Analytics::CollectAdvertisingId() {
    const std::string id = engine::Platform::current().analytics.advertisingId;
    // Sends the id only when it differs from the one stored by an earlier run, then stores it, so
    // an unchanged id is not repeated at every start.
    if (id == DevicePrefs::GetString("OV_IDFA", "")) return;
    LogEvent("idfaCollected", {{"idfa", id}});
    DevicePrefs::SetString("OV_IDFA", id);
}

void Analytics::ReportAttribution(const AttributionRecord& r) {
    Parameters p;
    // Pairs each key with a pointer to its field, which avoids copying the strings. Empty fields
    // are left out of the event.
    const std::pair<const char*, const std::string*> fields[] = {{"adid", &r.adid},
                                                                 {"network", &r.network},
                                                                 {"adgroup", &r.adgroup},
                                                                 {"campaign", &r.campaign},
                                                                 {"creative", &r.creative},
                                                                 {"clickLabel", &r.clickLabel},
                                                                 {"trackerName", &r.trackerName},
                                                                 {"trackerToken", &r.trackerToken}};
    for (const auto& [key, value] : fields)
        if (!value->empty()) p.set(key, *value);
    LogStandardEvent(StandardEventType::Attribution, std::move(p));
}

// ---- Events

void Analytics::LogEvent(const std::string& eventName, Parameters& parameters) {
    // Works on a copy, so the cached defaults stay untouched while the per-event fields are
    // replaced.
    Parameters unique = AnalyticsParameters::defaultParameters();
    // A new id for each event tells two otherwise equal events apart.
    unique.set("event_id", guid(true));
    unique.set("time", unixMilliseconds());
    unique.set("sid", SESSION_ID);
    unique.set("last_interaction", LastInteraction());
    // Merges into the caller's own object, so a named Parameters passed in comes back with the
    // common fields added.
    ExtDict::MergeOverride(parameters, unique);
    for (auto& logger : loggers) logger->LogEvent(eventName, parameters);
}

// Inside the function the parameter has a name and is therefore an lvalue, so this calls the
// overload above and not itself.
void Analytics::LogEvent(const std::string& eventName, Parameters&& parameters) { LogEvent(eventName, parameters); }

// Takes the parameters by value, so the fields merged in by LogEvent do not reach the caller's
// object.
void Analytics::LogStandardEvent(StandardEventType eventType, Parameters parameters) {
    const auto& names = AnalyticsParameters::standardEventMapping();
    const auto it = names.find(eventType);
    if (it == names.end()) return;
    LogEvent(it->second, parameters);
}

bool Analytics::isReservedKey(const std::string& key) {
    // The match is exact and case-sensitive: "time" is refused, "time_left" passes. The log level
    // decides only whether the refusal is reported, not the result.
    if (std::ranges::find(reservedKeywords, key) != reservedKeywords.end()) {
        if (logs(LogLevel::ERROR)) spdlog::error("PROHIBITED ANALYTICS KEY: {}, RESERVED FOR SYSTEM USAGE", key);
        return true;
    }
    if (key.starts_with("ab_")) {
        if (logs(LogLevel::ERROR)) spdlog::error("PROHIBITED ANALYTICS KEY: {}, RESERVED FOR AB TESTS", key);
        return true;
    }
    return false;
}

// Used for the level events, the ones that accept free parameters from the game. Refused keys are
// dropped and the rest of the event still goes out.
Parameters Analytics::RemoveReservedKeys(const Parameters& parameters) {
    Parameters out;
    for (const auto& [key, value] : parameters)
        if (!isReservedKey(key)) out.set(key, value);
    return out;
}

// Writes cache and preference together, so AutoInit finds the same level on the next run.
void Analytics::setLastPlayedLevel(int level) {
    lastPlayedLevelCache = level;
    DevicePrefs::SetInt("ov_last_played", level);
}

void Analytics::LogLevelStarted(int levelID, const Parameters& parameters) {
    // Read before setLastPlayedLevel overwrites it; otherwise replay below would be true for every
    // start.
    const int previous = lastPlayedLevelCache;
    setLastPlayedLevel(levelID);
    levelStartTime = realTimeSinceStart();
    // An id of 1000 or more is divided down and a smaller one is used as it is: 3002 gives 3, 999
    // stays 999.
    const int levelNumber = levelID >= 1000 ? levelID / 1000 : levelID;
    // Only a new highest number counts, so replays send no attribution event. Going from 3
    // straight to 5 looks up the token for 5 alone.
    if (DevicePrefs::GetInt("ov_last_level", 0) < levelNumber) {
        DevicePrefs::SetInt("ov_last_level", levelNumber);
        if (settings && settings->platform)
            LogAdjustEvent(firstToken(settings->platform->LevelAchievedEvents, levelNumber));
    }
    Parameters p = RemoveReservedKeys(parameters);
    // Set after the filter, which would remove level_id and replay as reserved keys.
    p.set("level_id", levelID);
    p.set("replay", levelID == previous);
    LogStandardEvent(StandardEventType::LevelStarted, std::move(p));
}

// Shared by success and failure, which differ only in the event type.
void Analytics::LogLevelResult(StandardEventType type, int levelID, int seconds, const Parameters& parameters) {
    Parameters p = RemoveReservedKeys(parameters);
    p.set("level_id", levelID);
    // Zero means the caller gave no duration, so it is measured from the last LogLevelStarted and
    // rounded: 40.2 to 95.9 gives 55.7, sent as 56. Any other value is passed on as it is.
    if (seconds == 0) seconds = static_cast<int>(std::nearbyint(realTimeSinceStart() - levelStartTime));
    p.set("level_duration", seconds);
    LogStandardEvent(type, std::move(p));
}

void Analytics::LogLevelSucceeded(int levelID, int seconds, const Parameters& parameters) {
    LogLevelResult(StandardEventType::LevelSucceeded, levelID, seconds, parameters);
}

void Analytics::LogLevelFailed(int levelID, int seconds, const Parameters& parameters) {
    LogLevelResult(StandardEventType::LevelFailed, levelID, seconds, parameters);
}

std::string Analytics::StandardType(const std::string& adType) {
    // An empty type becomes UNKNOWN, which is not in the table, so it is returned after an error
    // is logged.
    std::string upper = adType.empty() ? UNKNOWN : adType;
    // The cast to unsigned char is required: toupper is undefined for negative values other than
    // EOF, and char may be signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto& types = AdTypes();
    // For example "inter" becomes "INTER" and is reported as "INTERSTITIAL". A type without an
    // entry goes out in upper case, so the event is not lost.
    if (const auto it = types.find(upper); it != types.end()) return it->second;
    spdlog::error("{}:AdTypeNotFound", upper);
    return upper;
}

// Ad events carry the last level started, even one from an earlier run, because the cache is
// restored at start-up.
void Analytics::LogAdWillDisplay(const std::string& adType, const std::string& source, const std::string& network) {
    LogStandardEvent(StandardEventType::AdStarting, {{"ad_type", StandardType(adType)},
                                                     {"ad_source", orUnknown(source)},
                                                     {"ad_network", orUnknown(network)},
                                                     {"level_id", lastPlayedLevelCache}});
}

void Analytics::LogAdStarted(const std::string& adType, const std::string& source, const std::string& network,
                             double revenue) {
    LogStandardEvent(StandardEventType::AdStarted, {{"ad_type", StandardType(adType)},
                                                    {"ad_source", orUnknown(source)},
                                                    {"ad_network", orUnknown(network)},
                                                    {"ad_revenue", revenue},
                                                    {"level_id", lastPlayedLevelCache}});
}

void Analytics::LogAdDisplayed(const std::string& adType, const std::string& source) {
    LogStandardEvent(
        StandardEventType::AdCompleted,
        {{"ad_type", StandardType(adType)}, {"ad_source", orUnknown(source)}, {"level_id", lastPlayedLevelCache}});
}

// Identifies the ad by its unit, where the other ad events give a source.
void Analytics::LogAdRevenue(const std::string& adType, const std::string& adunit, const std::string& network,
                             double revenue) {
    LogStandardEvent(StandardEventType::AdRevenue, {{"ad_type", StandardType(adType)},
                                                    {"ad_unit", orUnknown(adunit)},
                                                    {"ad_network", orUnknown(network)},
                                                    {"ad_revenue", revenue},
                                                    {"level_id", lastPlayedLevelCache}});
}

void Analytics::LogScreen(const std::string& screenName) {
    LogStandardEvent(StandardEventType::Screen, {{"screen_name", screenName}});
}

void Analytics::LogButton(const std::string& screenName, const std::string& buttonName) {
    LogStandardEvent(StandardEventType::Button, {{"screen_name", screenName}, {"button", buttonName}});
}

// The unit argument is sent as progress_id.
void Analytics::LogProgress(const std::string& progress_type, const std::string& unit) {
    LogStandardEvent(StandardEventType::Progress,
                     {{"level_id", lastPlayedLevel()}, {"progress_type", progress_type}, {"progress_id", unit}});
}

void Analytics::LogAdjustEvent(const std::string& token) {
    // An empty token means the settings have none for this event, so nothing is queued.
    if (token.empty()) return;
    engine::Platform::current().analytics.attribution.trackedEvents.push_back(token);
}

// Looks in memory, then in the preferences, and only then makes a new id. That is stored at once,
// so later runs report the same install.
std::string Analytics::InstallID() {
    if (_InstallID.empty()) {
        _InstallID = DevicePrefs::GetString("INSTALL_ID", "");
        if (_InstallID.empty()) {
            _InstallID = guid(false);
            DevicePrefs::SetString("INSTALL_ID", _InstallID);
        }
    }
    return _InstallID;
}

int Analytics::LastInteraction() {
    const std::chrono::duration<double> since = std::chrono::system_clock::now() - LastEventTime;
    // Whole seconds since the last recorded input or session start. The clamp covers a system
    // clock that was set back, which would give a negative time.
    return static_cast<int>(std::nearbyint(std::max(0.0, since.count())));
}

// ---- Every frame

void Analytics::SessionTest() {
    const auto now = std::chrono::system_clock::now();
    // Compares with the previous input, as update calls this only on frames with input. Idle time
    // alone starts nothing: after 301 seconds the next input opens a new session, after exactly
    // 300 it does not.
    if (now - LastEventTime > std::chrono::seconds(SESSION_TIMEOUT_INTERVAL)) {
        // The new id must be in place before the event, because LogEvent reads SESSION_ID.
        SESSION_ID = guid(false);
        LastEventTime = now;  // the new session's own event sees no idle time
        LogEvent("session_start");
    }
    LastEventTime = now;
}

void Analytics::update() {
    if (attributionCache) {
        // Empties the cache as it takes the record, so each one is reported once.
        const AttributionRecord record = *std::exchange(attributionCache, std::nullopt);
        ReportAttribution(record);
    }
    if (!engine::Input::state().keysDown.empty() || engine::Input::touchCount() > 0) SessionTest();
    // Runs each frame, with or without input, so the endpoints keep advancing while the player is
    // idle.
    for (auto& logger : loggers) logger->Update(world().time().deltaTime);
}

void Analytics::SaveEventLogs() {
    for (auto& logger : loggers) logger->SaveEventLog();
}

void Analytics::onApplicationPause(bool paused) {
    // Only entering the pause saves; resuming has nothing to do.
    if (paused) SaveEventLogs();
}

void Analytics::onApplicationQuit() { SaveEventLogs(); }

void Analytics::onDestroy() {
    // Only the registered instance tears down the shared state, so another component of this type
    // can go without removing the endpoints. Clearing instance lets Init run again, and SESSION_ID
    // is kept for it.
    if (instance != this) return;
    instance = nullptr;
    loggers.clear();
}

// Resets memory only. The preferences stay, so the install remains logged and the install id is
// read back.
void Analytics::resetProcessState() {
    instance = nullptr;
    loggers.clear();
    ABTests.clear();
    _abTestPanel = nullptr;
    reservedKeywords.clear();
    settings = nullptr;
    // LastEventTime needs no reset, because Init sets it whenever the session id is empty.
    SESSION_ID.clear();
    attributionCache.reset();
    IsNewInstallSession = false;
    _InstallID.clear();
    hasInitAdjust = false;
    levelStartTime = 0;
    // AutoInit has to run again to reload this from the preferences.
    lastPlayedLevelCache = 0;
    consentSubscriptions_.clear();
    AnalyticsParameters::resetProcessState();
}

}  // namespace Orvantis
