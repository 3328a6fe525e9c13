#pragma once
// The remote settings from the game server (offers, promotions, online rooms, ad switches,
// exit-screen apps, the rematch rule), cached on the device, and the client that synchronises
// them and the player's summary with the server.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/json_record.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "online/multi_player_game_type.h"

namespace engine {
class Behaviour;
}

struct ExitApp {
    std::string image;  // banner picture address
    std::string icon;   // icon address
    double cpi = 0;
    std::string name;
    std::string url;  // opened when the app is chosen
};

struct Promotion {
    std::string id;
    std::string imageURL;
    int coins = 0;
    int tickets = 0;
    int duration = 0;
    std::string carModel;
    bool noAD = false;
    std::string SKU;
    std::string oldSKU;
    std::string price;
    std::string oldPrice;
    std::string marketURL;

    const std::string& getPrice() const { return price; }
    const std::string& getOldPrice() const { return oldPrice; }
    bool isPromoted() const;  // the player data's promoted flag of id
    void setIsPromoted(bool value) const;
};

struct StarterPackData {
    int duration = 0;
    int coins = 0;
    int tickets = 0;
    std::string carModel;
    std::string price;
    std::string oldPrice;
};

enum class FreeOfferType : int { FBLIKE = 0, SIGNIN, RATE, APP, MAIL, VIDEO, TWITTER };

struct FreeOfferData {
    FreeOfferType offerType = FreeOfferType::FBLIKE;
    int coins = 0;
    double revenue = 0;
    std::string appName;
    std::string appPackage;
    std::string appLink;
    std::string appIcon;

    bool offerStarted() const;
    void setOfferStarted(bool value) const;
    bool offerCompleted() const;
    void setOfferCompleted(bool value) const;

    // The started flags of the offers that keep them for the process only.
    static void resetClassState();
};

struct BatchData {
    std::string refCode, emails, subject, content;
};
struct BatchStatusData {
    bool success = false;
    int coins = 0;
};

enum class SyncType : int { ALL = 0, USER, SETTINGS };

class SyncedData {
public:
    // Lists, texts and records are absent (null) until a value arrives; a merge never takes an
    // absent one over, while numbers and flags are always taken over.
    std::optional<std::vector<ExitApp>> exitApps;
    std::optional<std::vector<MultiPlayerGameType>> gameTypes;
    std::optional<std::vector<Promotion>> promotions;
    std::optional<StarterPackData> starterPack;
    std::optional<std::vector<FreeOfferData>> freeOffers;
    std::optional<std::vector<std::string>> skus;
    int interstitialsMinInterval = 0;
    int interstitialsMinIntervalMulti = 0;
    int interstitialsMinPlay = 0;
    bool videosEnabled = false;
    bool multiplayerEnabled = false;
    bool mailInviteEnabled = false;
    bool newVersion = false;
    float admobCPC = 0;
    float rematchMaxDiff = 0;
    float rematchPercent = 0;
    int emailBatchInterval = 0;
    bool isWatchAndEarnEnable = true;
    bool isWatchAndContinueEnable = true;
    bool isWatchAndMultiplyEnable = true;
    int watchAndEarnReward = 500;
    std::optional<std::string> countryCode;
    std::optional<std::string> countryName;
    int versionCode = 0;

    static inline engine::Event<> offersChanged;
    static inline engine::Event<> exitAppsChanged;
    static inline engine::Event<> settingsReady;  // nothing raises it
    static inline engine::Event<> campaignsChanged;
    static inline engine::Event<> videoSettingsChanged;
    static inline engine::Event<> skusChanged;
    static inline engine::Event<> userIDChanged;

    // Loads the cached copy and asks for a full synchronisation; the requests run as tasks of
    // the owner, which outlives scene loads.
    void Init(engine::Behaviour& owner);
    void SyncWithWeb(SyncType syncType);
    void SetValuesWithObject(const SyncedData& data);
    engine::Http::Fields FormData(SyncType syncType) const;

    bool isReady() const { return isReady_; }
    bool isSyncing() const { return isSyncing_; }

    // The settings as the cache and the server write them (every public field by name).
    std::string toJson() const;
    // Throws std::invalid_argument for text that is not a settings object.
    static SyncedData fromJson(const std::string& text);

    // The built-in values (data/synced_data.json), read and checked at start: a broken file
    // throws engine::data::ContentError naming the member.
    static SyncedData loadBuiltIn();
    static const SyncedData& builtIn();
    static void setBuiltIn(SyncedData data);

private:
    engine::Task syncTask(SyncType syncType);
    engine::Task request(SyncType syncType);
    void applyReply(SyncType syncType, const engine::HttpReply& reply);

    engine::Behaviour* owner_ = nullptr;
    bool isReady_ = false;
    bool isSyncing_ = false;
};

// The server's reply to a synchronisation.
struct SyncData {
    std::optional<SyncedData> settings;
    int userID = 0;
    float level = 0;
    std::optional<std::string> pass;
};

template <>
struct JsonFields<ExitApp> {
    using T = ExitApp;
    static constexpr auto fields =
        std::tuple{JsonField{"image", &T::image}, JsonField{"icon", &T::icon}, JsonField{"cpi", &T::cpi},
                   JsonField{"name", &T::name}, JsonField{"url", &T::url}};
};

template <>
struct JsonFields<Promotion> {
    using T = Promotion;
    static constexpr auto fields = std::tuple{
        JsonField{"id", &T::id},           JsonField{"imageURL", &T::imageURL}, JsonField{"coins", &T::coins},
        JsonField{"tickets", &T::tickets}, JsonField{"duration", &T::duration}, JsonField{"carModel", &T::carModel},
        JsonField{"noAD", &T::noAD},       JsonField{"SKU", &T::SKU},           JsonField{"oldSKU", &T::oldSKU},
        JsonField{"price", &T::price},     JsonField{"oldPrice", &T::oldPrice}, JsonField{"marketURL", &T::marketURL}};
};

template <>
struct JsonFields<StarterPackData> {
    using T = StarterPackData;
    static constexpr auto fields = std::tuple{JsonField{"duration", &T::duration}, JsonField{"coins", &T::coins},
                                              JsonField{"tickets", &T::tickets},   JsonField{"carModel", &T::carModel},
                                              JsonField{"price", &T::price},       JsonField{"oldPrice", &T::oldPrice}};
};

template <>
struct JsonFields<FreeOfferData> {
    using T = FreeOfferData;
    static constexpr auto fields =
        std::tuple{JsonField{"offerType", &T::offerType},   JsonField{"coins", &T::coins},
                   JsonField{"revenue", &T::revenue},       JsonField{"appName", &T::appName},
                   JsonField{"appPackage", &T::appPackage}, JsonField{"appLink", &T::appLink},
                   JsonField{"appIcon", &T::appIcon}};
};

template <>
struct JsonFields<SyncedData> {
    using T = SyncedData;
    static constexpr auto fields =
        std::tuple{JsonField{"exitApps", &T::exitApps},
                   JsonField{"gameTypes", &T::gameTypes},
                   JsonField{"promotions", &T::promotions},
                   JsonField{"starterPack", &T::starterPack},
                   JsonField{"freeOffers", &T::freeOffers},
                   JsonField{"skus", &T::skus},
                   JsonField{"interstitialsMinInterval", &T::interstitialsMinInterval},
                   JsonField{"interstitialsMinIntervalMulti", &T::interstitialsMinIntervalMulti},
                   JsonField{"interstitialsMinPlay", &T::interstitialsMinPlay},
                   JsonField{"videosEnabled", &T::videosEnabled},
                   JsonField{"multiplayerEnabled", &T::multiplayerEnabled},
                   JsonField{"mailInviteEnabled", &T::mailInviteEnabled},
                   JsonField{"newVersion", &T::newVersion},
                   JsonField{"admobCPC", &T::admobCPC},
                   JsonField{"rematchMaxDiff", &T::rematchMaxDiff},
                   JsonField{"rematchPercent", &T::rematchPercent},
                   JsonField{"emailBatchInterval", &T::emailBatchInterval},
                   JsonField{"isWatchAndEarnEnable", &T::isWatchAndEarnEnable},
                   JsonField{"isWatchAndContinueEnable", &T::isWatchAndContinueEnable},
                   JsonField{"isWatchAndMultiplyEnable", &T::isWatchAndMultiplyEnable},
                   JsonField{"watchAndEarnReward", &T::watchAndEarnReward},
                   JsonField{"countryCode", &T::countryCode},
                   JsonField{"countryName", &T::countryName},
                   JsonField{"versionCode", &T::versionCode}};
};

template <>
struct JsonFields<SyncData> {
    using T = SyncData;
    static constexpr auto fields = std::tuple{JsonField{"settings", &T::settings}, JsonField{"userID", &T::userID},
                                              JsonField{"level", &T::level}, JsonField{"pass", &T::pass}};
};
