#pragma once
// The application object: kept from its first creation to the end of the process. It owns the
// catalogues, holds the context of the game being played and the menu's forwarding flags, runs
// the once-per-process start-up and takes the platform's push, referrer and token calls.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/car_data.h"
#include "core/country_data.h"
#include "core/game_types.h"
#include "core/picture.h"
#include "core/store_data.h"
#include "core/synced_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class ApplicationController : public engine::Behaviour {
public:
    // ---- Set on the scene object (taken from the loaded catalogue when left empty)
    std::vector<CarData> cars;  // display order
    std::vector<CountryData> countries;
    StoreData storedata;
    SyncedData syncedData;  // the built-in values until the cache and the server add theirs
    // The application object's remote settings, or the built-in ones before it exists.
    static const SyncedData& currentSyncedData() { return _instance ? _instance->syncedData : SyncedData::builtIn(); }
    std::string menuSoundControllerPrefab;  // kept; nothing reads it

    float totalPlayedSeconds = 0;
    float addedPlayTimeThisSession = 0;

    // ---- Forwarding flags a finished run leaves for the menu
    static inline bool shouldForwardToRooms = false;
    static inline bool shouldForwardToStore = false;
    static inline bool shouldForwardToRaces = false;
    static inline bool shouldForwardToMap = false;
    static inline bool shouldForwardToMultiplayer = false;
    static inline bool shouldForwardToGarage = false;

    static inline bool didInitExecute = false;
    static inline std::string playerCar;  // model of the bike of the coming run; empty = none
    static inline std::shared_ptr<Picture> playerCarPhoto;

    // ---- The game being played
    static inline WeatherType currentWeatherType = WeatherType::Day;
    static inline LaneType currentLaneType = LaneType::Oneway;
    static LevelType currentLevelType() { return _currentLevelType; }
    static void setCurrentLevelType(LevelType value) { _currentLevelType = value; }
    static GameType currentGameType() { return _currentGameType; }
    static void setCurrentGameType(GameType value) { _currentGameType = value; }

    static inline float lastAuthenticationAttempt = 0;
    static inline std::shared_ptr<Picture> playerImageTexture;
    static inline bool isLoggedIn = false;
    static inline engine::Event<> profileChanged;
    static inline engine::Event<> pricesChanged;
    static inline bool isFirstLaunch = false;

    static ApplicationController* instance() { return _instance; }

    // ---- What the platform bridge and the menus listen to
    struct MessageBoxButton {
        std::string label;  // localised
        std::string color;  // "gray", "yellow"
        std::function<void()> onClick;
    };
    struct MessageBoxRequest {
        std::string title;
        std::string text;
        std::vector<MessageBoxButton> buttons;
    };
    static inline engine::Event<const MessageBoxRequest&> messageBoxRequested;
    static inline engine::Event<> bonusGameRequested;
    static inline engine::Event<const std::string&, std::int64_t> freeBikePopupRequested;  // model, hours

    // ---- Interfaces
    // The first bike with the model, else the first bike; null only for an empty catalogue.
    static const CarData* getCarWithModel(std::string_view model);
    const CountryData* getCountryFromCode(std::string_view code) const;  // null when unknown
    static std::string GetLastUnlockedArea();
    static std::string GetLastUnlockedRace();
    // "1.4.11" gives 1411; 0 when nothing is stored or the text does not parse.
    static int GetFirstLaunchBuildVersionIntValue();
    static void userProfileChanged();
    std::chrono::duration<double> totalPlayTime();
    void SetTotalPlayedSeconds(float value);

    // Entry points of the platform layer.
    void setupLocalNotifications();
    void pushNotificationReceived(const std::string& jsonData);
    void referrerReceived(const std::string& referrer);
    void pushRegistrationComplete(const std::string& token);

    // ---- Hooks
    void awake() override;
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    // Forgets the class-wide state (tests start each case as a fresh process).
    static void resetClassState();

private:
    void init();
    void UpdateTotalPlayedSeconds();
    bool isCatalogueModel(std::string_view model) const;
    void grantFreeCar(const std::string& model, std::int64_t durationSeconds);

    static inline LevelType _currentLevelType = LevelType::Village;
    static inline GameType _currentGameType = GameType::Racing;
    static inline ApplicationController* _instance = nullptr;
    bool registered_ = false;
};
