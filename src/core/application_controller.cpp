/*
 * Runs the game's start-up once per process and turns platform calls into changes of the player
 * data and requests to the menus. awake settles which object is the registered one, and the
 * enable, start, pause and quit hooks work only on that object. Played time lives in the key-value
 * store and grows by differences of the engine clock. A push becomes tickets, coins or a rented
 * bike through DataController, then events that ask the menus for a message box or popup. A
 * referrer or push token is handed to DataController and followed by a web sync.
 */
#include "core/application_controller.h"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "core/bike_catalogue.h"
#include "core/build_version.h"
#include "core/data_controller.h"
#include "core/game_clock.h"
#include "core/push_payload.h"
#include "core/racing_controller.h"
#include "core/reminder_schedule.h"
#include "engine/core/display_settings.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"

namespace {

constexpr std::string_view kFirstLaunchVersionKey = "firstlaunch_check_version";
constexpr std::string_view kMapLockVersionKey = "maplock_check_version";
constexpr std::string_view kTotalPlayedSecondsKey = "totalPlayedSeconds";
constexpr const char* kNotificationTitle = "Torque Tide";

engine::KeyValueStore& prefs() { return engine::KeyValueStore::current(); }
std::string term(std::string_view name) { return engine::Localization::instance().get(name); }

// The device clock as local date-time; the reminders count local midnights.
GameDate deviceLocal(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // tm counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 becomes January
    // 2025.
    return makeDate(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday),
                    tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

void ApplicationController::awake() {
    // A second object destroys itself before registered_ is set, so hooks that still reach it do
    // nothing.
    if (_instance && _instance != this) {
        object().destroy();
        return;
    }
    _instance = this;
    registered_ = true;
    object().keepAcrossLoads();
    // Lists filled on the scene object win. Empty ones are copied, so the catalogue must be made
    // current before this hook runs, and a later setCurrent does not reach these copies.
    if (cars.empty()) cars = BikeCatalogue::current().cars;
    if (countries.empty()) countries = BikeCatalogue::current().countries;
    // One filled pack list is enough to keep the whole scene-set store data.
    if (storedata.coinPacks.empty() && storedata.ticketPacks.empty()) storedata = StoreData::current();
    syncedData = SyncedData::builtIn();
    syncedData.Init(*this);
}

void ApplicationController::onEnable() {
    if (!registered_) return;
    if (const auto& data = engine::Platform::current().notifications.openedFromNotification)
        spdlog::info("This game is opened from notification. Intent data: {}", *data);
}

void ApplicationController::start() {
    // didInitExecute is static and outlives the object, so a later registered object neither
    // repeats init nor counts another launch.
    if (!registered_ || didInitExecute) return;
    didInitExecute = true;
    init();
}

void ApplicationController::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the object that stays.
    if (_instance == this) _instance = nullptr;
}

void ApplicationController::onApplicationPause(bool) {
    // The flag is ignored: an update adds only the time since the previous one, so running it for
    // both values counts nothing twice.
    if (registered_) UpdateTotalPlayedSeconds();
}

// A desktop window is often closed without ever pausing; the session's time still counts.
void ApplicationController::onApplicationQuit() {
    if (registered_) UpdateTotalPlayedSeconds();
}

void ApplicationController::init() {
    auto* data = DataController::instance();
    engine::DisplaySettings::current().qualityLevel = DataController::qualityLevel();
    engine::DisplaySettings::current().keepScreenOn = true;
    DataController::setLaunchCount(DataController::launchCount() + 1);
    spdlog::info("launch {} of this installation", DataController::launchCount());
    // The count was raised above, so a stored 0 reads as 1 here. Later launches skip this branch
    // and leave the two version keys as they were, even when the build is newer.
    if (DataController::launchCount() == 1) {
        isFirstLaunch = true;
        prefs().setString(kFirstLaunchVersionKey, lanesplit::kBuildVersion);
        prefs().setString(kMapLockVersionKey, lanesplit::kBuildVersion);
        spdlog::info("FIRST_LAUNCH");
    }
    // The list may come from the scene object and not from load(), which numbers its own entries,
    // so the positions are set here as well.
    BikeCatalogue::numberCars(cars);
    if (data && data->cameraMode() == CameraMode::NONE) data->setCameraMode(CameraMode::HOOD);
}

int ApplicationController::GetFirstLaunchBuildVersionIntValue() {
    std::string text = prefs().getString(kFirstLaunchVersionKey);
    if (text.empty()) return 0;
    std::erase(text, '.');
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1.4.11b" stops at the b and gives 0, as does a value too
    // large for int.
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

void ApplicationController::userProfileChanged() {
    if (profileChanged.count() > 0) profileChanged.raise();
}

void ApplicationController::UpdateTotalPlayedSeconds() {
    const auto t = static_cast<float>(world().time().unscaledTime);
    // With 100 s stored, the mark at 30 and the clock at 50, this stores 120; the mark then moves
    // to 50, so the next call starts from there.
    totalPlayedSeconds = prefs().getFloat(kTotalPlayedSecondsKey, 0.0f) + (t - addedPlayTimeThisSession);
    addedPlayTimeThisSession = t;
    prefs().setFloat(kTotalPlayedSecondsKey, totalPlayedSeconds);
}

std::chrono::duration<double> ApplicationController::totalPlayTime() {
    // Brings the total up to the present moment first, so asking for the time also writes it to
    // the store.
    UpdateTotalPlayedSeconds();
    return std::chrono::duration<double>(totalPlayedSeconds);
}

void ApplicationController::SetTotalPlayedSeconds(float value) {
    prefs().setFloat(kTotalPlayedSecondsKey, value);
    addedPlayTimeThisSession = 0;
    totalPlayedSeconds = value;
}

void ApplicationController::setupLocalNotifications() {
    auto& notifications = engine::Platform::current().notifications;
    // Clearing first lets this be called repeatedly without piling up copies of the same
    // reminders.
    notifications.cancelAll();
    const auto now = std::chrono::system_clock::time_point(game_clock::deviceUtcNow());
    auto* data = DataController::instance();
    for (const Reminder& r : reminderSchedule(deviceLocal(now))) {
        // The schedule is worked out from local time, but each delay is relative, so it can be
        // added to the plain clock instant.
        const int id = notifications.schedule(now + r.delay, kNotificationTitle, term(r.term), r.data);
        // A slot of 0 or below means the notification id is not kept.
        if (r.pushIdSlot > 0 && data) data->setPushID(r.pushIdSlot, id);
    }
}

void ApplicationController::pushNotificationReceived(const std::string& jsonData) {
    // The predicate lets the parser check a bike model against this object's own list. The three
    // grants below are independent: a push with 2 tickets and 100 coins raises two message boxes,
    // tickets first.
    const auto grant = PushGrant::parse(jsonData, [this](std::string_view m) { return isCatalogueModel(m); });
    auto* data = DataController::instance();
    if (!grant || !data) return;
    if (grant->freeTicket > 0) {
        data->AddTickets(grant->freeTicket, "PUSH");
        std::string text = term("pushfreeticket");
        if (const auto at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, std::to_string(grant->freeTicket));
        // The "no" button carries an empty function, so whoever shows the box must test onClick
        // before calling it. The "yes" handler captures nothing and touches only a static event,
        // so it stays valid after this object is gone.
        messageBoxRequested.raise(
            {term("congratulations"), text, {{term("no"), "gray", {}}, {term("yes"), "yellow", [] {
                                                                            bonusGameRequested.raise();
                                                                        }}}});
    }
    if (grant->freeCoin > 0) {
        data->AddCoins(grant->freeCoin, "PUSH");
        messageBoxRequested.raise({term("congratulations"), term("coinsadded"), {{term("ok"), "yellow", {}}}});
    }
    if (grant->freeCar) grantFreeCar(grant->freeCar->model, grant->freeCar->durationSeconds);
}

void ApplicationController::referrerReceived(const std::string& referrer) {
    // Stored before the sync starts, so the sync can already find it.
    if (auto* data = DataController::instance()) data->setReferrer(referrer);
    syncedData.SyncWithWeb(SyncType::USER);
}

void ApplicationController::pushRegistrationComplete(const std::string& token) {
    if (auto* data = DataController::instance()) data->setPushToken(token);
    syncedData.SyncWithWeb(SyncType::USER);
}

void ApplicationController::resetClassState() {
    shouldForwardToRooms = shouldForwardToStore = shouldForwardToRaces = false;
    shouldForwardToMap = shouldForwardToMultiplayer = shouldForwardToGarage = false;
    didInitExecute = false;
    playerCar.clear();
    playerCarPhoto.reset();
    currentWeatherType = WeatherType::Day;
    currentLaneType = LaneType::Oneway;
    _currentLevelType = LevelType::Village;
    _currentGameType = GameType::Racing;
    lastAuthenticationAttempt = 0;
    playerImageTexture.reset();
    isLoggedIn = false;
    isFirstLaunch = false;
    // Only the pointer is cleared; the object itself is not destroyed.
    _instance = nullptr;
}

bool ApplicationController::isCatalogueModel(std::string_view model) const {
    // Needs an exact match. getCarWithModel would answer an unknown model with the first bike and
    // hide the mismatch.
    return std::any_of(cars.begin(), cars.end(), [model](const CarData& c) { return c.model == model; });
}

void ApplicationController::grantFreeCar(const std::string& model, std::int64_t durationSeconds) {
    auto* data = DataController::instance();
    if (!data) return;
    // The rental end is read back against the device clock in UTC, so it is written from it too.
    const auto now = std::chrono::floor<std::chrono::seconds>(game_clock::deviceUtcNow());
    data->setCarFreeUntil(model, rentalEnd(now.time_since_epoch().count(), durationSeconds));
    freeBikePopupRequested.raise(model, roundedHours(durationSeconds));
}

const CarData* ApplicationController::getCarWithModel(std::string_view model) {
    // Before an object is registered the shared catalogue answers. The pointer leads into the
    // chosen list, so it must not be kept across a change of that list.
    return BikeCatalogue::carWithModel(_instance ? _instance->cars : BikeCatalogue::current().cars, model);
}

const CountryData* ApplicationController::getCountryFromCode(std::string_view code) const {
    return BikeCatalogue::countryWithCode(countries, code);
}

namespace {
const Maps* lastUnlockedMap() {
    auto* racing = RacingController::instance();
    if (!racing || racing->maps.empty()) return nullptr;
    const Maps* found = nullptr;
    // The scan runs to the end, so the last match in list order wins: lastRaceId values 4, 0, -1
    // pick the second map. With no match the first map is used.
    for (const Maps& map : racing->maps)
        if (map.lastRaceId >= 0) found = &map;
    return found ? found : &racing->maps.front();
}
}  // namespace

std::string ApplicationController::GetLastUnlockedArea() {
    const Maps* map = lastUnlockedMap();
    return map ? map->name : std::string{};
}

std::string ApplicationController::GetLastUnlockedRace() {
    const Maps* map = lastUnlockedMap();
    return map ? std::to_string(map->lastRaceId) : std::string{};
}
