/*
 * Keeps the live settings in step with the game server and reports the player's state in the same
 * request. Init has to run before SyncWithWeb: it merges the cached copy, marks the object ready
 * and starts the first request as a task of its owner. A request takes its fields from FormData,
 * waits in syncTask and ends in applyReply, which caches the settings, merges them through
 * SetValuesWithObject and passes the user id and pass to DataController. Promotions and offers
 * store no progress themselves; they look it up by id, package or offer type.
 */
#include "core/synced_data.h"

#include <array>
#include <random>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/x_debug.h"
#include "engine/core/behaviour.h"
#include "engine/core/settings.h"
#include "engine/data/content.h"
#include "engine/l10n/localization.h"

namespace {

constexpr const char* kCacheKey = "settings";
constexpr const char* kSyncPath = "/cmd/sync";
constexpr int kClientVersion = 46;
constexpr float kQueuePollSeconds = 0.5f;
// Indexed by the number of SyncType, so the order must match that enum: SyncType::USER is 1 and
// sends "USER".
const std::array<std::string, 3> kSyncTypeNames{"ALL", "USER", "SETTINGS"};

// Offers that keep their started flag for the life of the process only.
std::array<bool, 7>& startedThisProcess() {
    // One slot for each FreeOfferType number, 0 to TWITTER at 6. A new offer type needs a larger
    // array before its number is used as an index.
    static std::array<bool, 7> started{};
    return started;
}

bool keepsStartedInMemory(FreeOfferType type) {
    return type == FreeOfferType::FBLIKE || type == FreeOfferType::SIGNIN || type == FreeOfferType::RATE ||
           type == FreeOfferType::MAIL || type == FreeOfferType::TWITTER;
}

// A name for a player who has none, drawn anew for every request. Its own generator: the game's
// seeded one lays out online traffic and must not move.
std::string randomRiderName() {
    static std::mt19937 generator{std::random_device{}()};
    // Both ends of the range are included, so names run from "Rider 1000" to "Rider 99998".
    return "Rider " + std::to_string(std::uniform_int_distribution<int>(1000, 99998)(generator));
}

// The values index the changed array in SetValuesWithObject, and ChangeCount is its size, so it
// has to stay last.
enum Change { Skus, Offers, ExitApps, Campaigns, Video, ChangeCount };

// Maps a JSON field name to the event group it belongs to. A field without a group is still
// merged, but its change raises nothing.
std::optional<Change> changeOf(std::string_view field) {
    if (field == "skus") return Skus;
    if (field == "exitApps") return ExitApps;
    if (field == "freeOffers") return Offers;
    if (field.starts_with("campaign")) return Campaigns;
    if (field == "videosEnabled") return Video;
    return std::nullopt;
}

// Plain numbers and flags land here and have no absent state. For an optional the overload below
// is more specialised, so the compiler picks that one.
template <class T>
bool isAbsent(const T&) {
    return false;
}
template <class T>
bool isAbsent(const std::optional<T>& value) {
    return !value;
}

}  // namespace

// Reads as not promoted while there is no DataController. The flag is keyed by id, so promotions
// with the same id share it.
bool Promotion::isPromoted() const {
    const auto* data = DataController::instance();
    return data && data->isPromotionPromoted(id);
}

void Promotion::setIsPromoted(bool value) const {
    if (auto* data = DataController::instance()) data->setPromotionPromoted(id, value);
}

// The app offer asks DataController by package name, the types in keepsStartedInMemory use the
// process array, and VIDEO always reads as not started.
bool FreeOfferData::offerStarted() const {
    if (keepsStartedInMemory(offerType)) return startedThisProcess()[static_cast<std::size_t>(offerType)];
    if (offerType != FreeOfferType::APP) return false;
    const auto* data = DataController::instance();
    return data && data->isOfferAppStarted(appPackage);
}

void FreeOfferData::setOfferStarted(bool value) const {
    if (keepsStartedInMemory(offerType)) {
        startedThisProcess()[static_cast<std::size_t>(offerType)] = value;
    } else if (offerType == FreeOfferType::APP) {
        if (auto* data = DataController::instance()) data->setOfferAppStarted(appPackage, value);
    }
}

// MAIL and VIDEO have no completed state: they read as false here, and setOfferCompleted ignores
// them.
bool FreeOfferData::offerCompleted() const {
    const auto* data = DataController::instance();
    if (!data) return false;
    switch (offerType) {
        case FreeOfferType::FBLIKE: return data->offerFacebookCompleted();
        case FreeOfferType::SIGNIN: return data->offerSigninCompleted();
        case FreeOfferType::RATE: return data->offerRateCompleted();
        case FreeOfferType::TWITTER: return data->offerTwitterCompleted();
        case FreeOfferType::APP: return data->isOfferAppCompleted(appPackage);
        case FreeOfferType::MAIL:
        case FreeOfferType::VIDEO: return false;
    }
    // Reached only when offerType holds a number that matches no enumerator.
    return false;
}

void FreeOfferData::setOfferCompleted(bool value) const {
    auto* data = DataController::instance();
    if (!data) return;
    switch (offerType) {
        case FreeOfferType::FBLIKE: data->setOfferFacebookCompleted(value); break;
        case FreeOfferType::SIGNIN: data->setOfferSigninCompleted(value); break;
        case FreeOfferType::RATE: data->setOfferRateCompleted(value); break;
        case FreeOfferType::TWITTER: data->setOfferTwitterCompleted(value); break;
        // Whatever the value, choosing the offer counts the app as completed.
        case FreeOfferType::APP: data->setOfferAppCompleted(appPackage); break;
        case FreeOfferType::MAIL:
        case FreeOfferType::VIDEO: break;
    }
}

void FreeOfferData::resetClassState() { startedThisProcess() = {}; }

std::string SyncedData::toJson() const { return json_record::write(*this).dump(); }

SyncedData SyncedData::fromJson(const std::string& text) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value
    // and is turned into the exception type that callers are promised.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("not JSON");
    SyncedData data;
    json_record::read(json, data);
    return data;
}

SyncedData SyncedData::loadBuiltIn() {
    const char* file = "synced_data.json";
    const auto json = engine::data::loadJson(file);
    SyncedData data;
    // Only the field reading is wrapped, to put the file name in front of the message. Whatever
    // loadJson throws passes through unchanged.
    try {
        json_record::read(json, data);
    } catch (const std::invalid_argument& e) {
        throw engine::data::ContentError(engine::data::displayName(file) + ": " + e.what());
    }
    return data;
}

namespace {
// A function-local static is built on first use, so it doesn't depend on the initialisation order
// of other globals. Until setBuiltIn runs it holds the member defaults.
SyncedData& builtInSlot() {
    static SyncedData data;
    return data;
}
}  // namespace

const SyncedData& SyncedData::builtIn() { return builtInSlot(); }
void SyncedData::setBuiltIn(SyncedData data) { builtInSlot() = std::move(data); }

// Copies each field listed in JsonFields and notes which groups changed. Members outside that
// list, such as owner_ and isReady_, are never touched by a merge.
void SyncedData::SetValuesWithObject(const SyncedData& data) {
    std::array<bool, ChangeCount> changed{};
    std::apply(
        [&](const auto&... field) {
            const auto merge = [&](const auto& f) {
                auto& live = this->*(f.member);
                const auto& incoming = data.*(f.member);
                if (isAbsent(incoming)) return;
                // Values are compared by their JSON text, which spares the record types an
                // equality operator. The comparison must come before the assignment below, or both
                // sides would be equal.
                if (const auto change = changeOf(f.name);
                    change && isReady_ && json_record::write(live).dump() != json_record::write(incoming).dump())
                    changed[*change] = true;
                live = incoming;
            };
            (merge(field), ...);
        },
        JsonFields<SyncedData>::fields);
    // Events are raised after the whole merge, so a listener sees all the new fields together, and
    // once per group however many of its fields changed.
    if (changed[Skus]) skusChanged.raise();
    if (changed[Offers]) offersChanged.raise();
    if (changed[ExitApps]) exitAppsChanged.raise();
    if (changed[Campaigns]) campaignsChanged.raise();
    if (changed[Video]) videoSettingsChanged.raise();
}

void SyncedData::Init(engine::Behaviour& owner) {
    owner_ = &owner;
    auto& store = profile::store();
    if (const std::string cached = store.getString(kCacheKey, ""); !cached.empty()) {
        try {
            const SyncedData copy = fromJson(cached);
            // A cache older than the values already in this object is dropped: with versionCode 5
            // here, a cached 4 is deleted, while a cached 5 is merged.
            if (copy.versionCode < versionCode)
                store.deleteKey(kCacheKey);
            else
                SetValuesWithObject(copy);
        } catch (const std::exception& e) {
            xDebug::LogError(std::string("Settings deserilization error: ") + e.what());
        }
    }
    // Set after the cache merge, so that merge raises no change events; later ones do.
    isReady_ = true;
    SyncWithWeb(SyncType::ALL);
}

void SyncedData::SyncWithWeb(SyncType syncType) {
    if (!owner_) {
        xDebug::LogError("sync requested before the settings were initialised");
        return;
    }
    owner_->startTask(syncTask(syncType));
}

// Requests run one at a time. A task that finds one under way checks again every half second, and
// nothing suspends between leaving the loop and setting the flag, so two waiting tasks can't both
// go ahead.
engine::Task SyncedData::syncTask(SyncType syncType) {
    while (isSyncing_) co_await engine::seconds(kQueuePollSeconds);
    isSyncing_ = true;
    const auto& settings = engine::Settings::current();
    auto request = engine::Http::instance().postForm(settings.serverUrl + kSyncPath, FormData(syncType),
                                                     settings.requestTimeout, false);
    request = co_await engine::untilDone(std::move(request));
    // The early returns in applyReply come back here, so a failed or unreadable reply still clears
    // the flag and lets the next request run.
    applyReply(syncType, request->reply());
    isSyncing_ = false;
}

// Applies the parts that the sync type asked for: SETTINGS takes only the settings, USER only the
// user id and pass, ALL both. A transport error, a bad status or unreadable JSON changes nothing.
void SyncedData::applyReply(SyncType syncType, const engine::HttpReply& reply) {
    if (!reply.error.empty()) {
        spdlog::warn("sync: no answer from the game server ({})", reply.error);
        return;
    }
    if (!reply.ok()) {
        spdlog::warn("sync: the game server answered {}", reply.status);
        return;
    }
    SyncData data;
    try {
        const auto json = nlohmann::json::parse(reply.text);
        if (!json.is_object()) {
            xDebug::LogError("gecersiz settings datasi");
            return;
        }
        json_record::read(json, data);
    } catch (const std::exception& e) {
        xDebug::LogError(std::string("sync: unreadable reply: ") + e.what());
        return;
    }
    if (syncType != SyncType::USER && data.settings) {
        // The cache receives the settings as they came in the reply, not the merged result, and
        // Init merges them again at the next start.
        profile::store().setString(kCacheKey, data.settings->toJson());
        SetValuesWithObject(*data.settings);
    }
    if (syncType == SyncType::SETTINGS) return;
    auto* player = DataController::instance();
    if (!player) {
        xDebug::LogError("sync: no player data in the scene; the user part of the reply is dropped");
        return;
    }
    // userID stays 0 when the reply brings none, so only a positive number counts as an answer.
    // The event fires only when the id differs from the stored one.
    if (data.userID > 0) {
        if (!player->contactsSynced()) player->setContactsSynced(true);
        if (player->user_id() != data.userID) {
            player->setUser_id(data.userID);
            userIDChanged.raise();
        }
    }
    // An empty pass would lose the one the player holds.
    if (data.pass && !data.pass->empty()) player->setPass(*data.pass);
}

// Builds the form fields from the player's current state. Without a DataController the list is
// empty.
engine::Http::Fields SyncedData::FormData(SyncType syncType) const {
    engine::Http::Fields fields;
    auto* data = DataController::instance();
    if (!data) return fields;
    const auto add = [&](std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
    };
    const auto number = [](auto n) { return std::to_string(n); };
    add("user_id", number(data->user_id()));
    add("pass", data->pass());
    add("uuid", DataController::deviceUniqueIdentifier());
    add("os", "android");
    add("sync_type", kSyncTypeNames.at(static_cast<std::size_t>(syncType)));
    const std::string name = data->playerName();
    // The drawn name goes only into this request; the player's stored name stays empty.
    add("name", name.empty() ? randomRiderName() : name);
    add("level", number(data->playerLevel()));
    add("viplevel", number(data->playerVipLevel()));
    add("wins", number(data->wins()));
    add("token", data->pushToken());
    add("launchcount", number(DataController::launchCount()));
    add("coins", number(data->coins()));
    add("offer_app_completed", data->offerAppCompleted());
    add("tickets", number(data->tickets()));
    // The key cars[] is repeated once for each purchased car. Without an ApplicationController no
    // car is listed.
    if (const auto* app = ApplicationController::instance())
        for (const CarData& car : app->cars)
            if (data->isCarPurchased(car.model)) add("cars[]", car.model);
    add("minigame_spin_count", number(data->miniGameSpinCount()));
    add("advertising_id", data->advertising_id());
    add("ad_impressions", number(data->adImpressions()));
    add("ad_clicks", number(data->adClicks()));
    add("referrer", data->referrer());
    add("language", engine::Localization::instance().language());
    add("version", number(kClientVersion));
    add("quality", number(DataController::qualityLevel()));
    add("coin_transactions", data->latestCointransactions());
    return fields;
}
