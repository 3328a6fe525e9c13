/*
 * Declares the scene component through which the game reads and changes the saved profile. Callers
 * fetch the current copy with instance(), use its typed getters and setters, and may listen to the
 * change events. Coins and tickets come from fields that awake() fills, so they mean something
 * only after it has run. Launch count, play count, quality and the intro flag are class-wide and
 * need no scene object. The one-time hints share a single key table, with a macro that writes
 * their named accessors.
 */
#pragma once
// The player's persistent profile: the one place that reads and writes the key-value store.
// One copy per scene; each new copy re-reads the store. Every setter writes its key at once.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/date_text.h"
#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/store/credential_store.h"

// A forward declaration is enough, because LoadGame() takes the snapshot by reference; code that
// builds or reads one needs the full type.
struct GameSnapshotData;

// One entry of the coin-transaction log.
struct StoredTransaction {
    std::string transactionType;
    // Left unset, this is the epoch, since a default-built time point is zero.
    std::chrono::sys_time<std::chrono::nanoseconds> date;  // UTC
    int coins = 0;
};

// Two copies can exist for a while during a scene change, and each has its own cached fields. Go
// through instance() at the time of use instead of keeping a pointer, so that reads and writes
// meet the same copy.
class DataController : public engine::Behaviour {
public:
    // ---- Access
    static DataController* instance();
    // Makes this copy the current one before it loads the purse, so code reached from setCoins()
    // or setTickets() already gets this object from instance().
    void awake() override;
    // Gives up the shared pointer only when it still names this copy; an old copy that dies late
    // leaves its successor in place.
    void onDestroy() override;

    // ---- Change events (class-wide; they outlive the scene's object)
    static inline engine::Event<> coinsChanged;
    // Carries no value, so a listener has to read the new count back from the profile.
    static inline engine::Event<> ticketsChanged;
    // From level 3.0 a write of 3.4 already raises it, although the whole level is still 3. A
    // listener that wants real level-ups must compare playerLevel() itself.
    static inline engine::Event<> levelChanged;  // any write above the old whole level, not only a level-up
    static inline engine::Event<> vipLevelChanged;
    // Carries the new value, so a listener needs no profile object to apply it.
    static inline engine::Event<float> sfxVolumeChanged;
    static inline engine::Event<float> musicVolumeChanged;
    static inline engine::Event<float> sensitivityChanged;
    static inline engine::Event<> controlChanged;
    static inline engine::Event<> accelerationChanged;
    static inline engine::Event<> cameraChanged;
    static inline engine::Event<bool> speedUnitChanged;
    static inline engine::Event<> playerNameChanged;
    static inline engine::Event<> playerAvatarChanged;
    static inline engine::Event<int> qualityChanged;
    // The model arrives by reference; a listener that needs it later should keep its own copy.
    static inline engine::Event<const std::string&> carChanged;

    // ---- Currency
    int coins() const { return _coins; }
    // awake() also calls this for the first load, so it runs at scene start and not just when the
    // player earns or spends.
    void setCoins(int value);
    // Returns this copy's field without touching the store; it is -1 until awake() has filled it.
    int tickets() const { return _tickets; }
    void setTickets(int value);
    int AddCoins(int amount, const std::string& source);
    int AddTickets(int amount, const std::string& source);

    static constexpr std::size_t maxStoredTransactions = 30;
    void storeCoinTransaction(int coin, const std::string& coinType);
    std::string latestCointransactions() const;

    // ---- Wipe and restore
    // Set by the application object: back to Village, Day, Racing, one-way lanes.
    static inline std::function<void()> resetApplicationGameContext;
    void clearAll();
    void LoadGame(const GameSnapshotData& snapshotData);

    // ---- Level, experience and VIP
    std::array<int, 5> vipLevelPoints{10, 50, 100, 250, 500};
    // A float, so it can hold progress inside a level; playerLevel() gives a whole number instead.
    float level();
    void setLevel(float value);
    int playerLevel();
    float xpPercent();
    int getMaxXpForLevel(float lvl) const;
    int getXpForLevel(float lvl) const;
    int playerXP();
    void addXP(int xp);
    int vipPoint();
    void setVipPoint(int value);
    int playerVipLevel();
    void addVipPoint(int vp);
    float getVipProgress();
    int getMaxVipPointForVipLevel(float viplvl) const;

    // ---- Settings and profile
    float sfxVolume();
    void setSfxVolume(float value);
    float musicVolume();
    void setMusicVolume(float value);
    float sensitivity();
    void setSensitivity(float value);
    // A const getter cannot fill a cache field of this object, because the class has no mutable
    // member. A setting that is to be cached on first read needs a non-const getter, as
    // cameraMode() has.
    ControlMode controlMode() const;
    void setControlMode(ControlMode value);
    AccelerationMode accelerationMode() const;
    void setAccelerationMode(AccelerationMode value);
    CameraMode cameraMode();
    void setCameraMode(CameraMode value);
    bool speedUnitKMH();
    void setSpeedUnitKMH(bool value);
    bool trafficDirRight();
    void setTrafficDirRight(bool value);
    // Static, like its setter, so quality can be read or set while no scene holds a profile
    // object.
    static int qualityLevel();
    static void setQualityLevel(int value);
    std::string playerName() const;
    void setPlayerName(const std::string& value);
    std::string playerAvatar() const;
    void setPlayerAvatar(const std::string& value);
    std::string playerCountry() const;
    void setPlayerCountry(const std::string& value);

    // ---- Selections
    GameType selectedGameType() const;
    void setSelectedGameType(GameType value);
    LevelType selectedLevel() const;
    void setSelectedLevel(LevelType value);
    LaneType selectedLaneType() const;
    void setSelectedLaneType(LaneType value);
    // Asked per level, so each map can remember a weather of its own.
    WeatherType getSelectedWeatherForLevel(LevelType level) const;
    void setSelectedWeatherForLevel(LevelType level, WeatherType weatherName);

    // ---- Progress
    int currentMissionId() const;
    void setCurrentMissionId(int value);
    bool getIsMissionRewardCollected(int missionId) const;
    void setIsMissionRewardCollected(int missionId, bool collected);
    int getCurrentRaceIdForLevel(LevelType level) const;
    void setCurrentRaceIdForLevel(LevelType level, int id);
    // Needs the level as well as the race id, since the current race is counted separately for
    // each level.
    bool getRaceBonusState(LevelType level, int raceId) const;
    void setRaceBonusState(LevelType level, int raceId, bool state);
    int getLoseRaceCountForRace(LevelType levelType, int raceId) const;
    void addLoseRaceForRace(LevelType levelType, int raceId);
    bool isWeatherUnlockedForLevel(LevelType level, WeatherType weather) const;
    void unlockWeatherForLevel(LevelType level, WeatherType weather);

    // ---- Records
    int highscore() const;
    void setHighscore(int value);
    int highscoreForSpeed() const;
    void setHighscoreForSpeed(int value);
    float highscoreForMaxDistance() const;
    void setHighscoreForMaxDistance(float value);
    // A score belongs to one combination of level, weather and lane type; changing any of the
    // three asks for another record.
    int getHighScore(LevelType level, WeatherType weatherName, LaneType laneType) const;
    void setHighScore(LevelType level, WeatherType weatherName, LaneType laneType, int score);
    float getCustomRaceMaxDistance(LevelType map) const;
    void setCustomRaceMaxDistance(LevelType map, float distance);
    float getPoliceRaceMaxDistance(LevelType map) const;
    void setPoliceRaceMaxDistance(LevelType map, float distance);
    int getPoliceRaceMaxEliminated(LevelType map) const;
    void setPoliceRaceMaxEliminated(LevelType map, int count);
    int wins() const;
    void setWins(int value);
    // Platform achievement ids queued at 3, 10 and 30 wins.
    static inline std::array<std::string, 3> winAchievementIds{"achievement_wins_3", "achievement_wins_10",
                                                               "achievement_wins_30"};

    // ---- Online season
    std::string GetMultiplayerStartDay() const;
    GameDate multiplayerResetDate() const;
    void setMultiplayerResetDate(GameDate value);
    GameDate multiplayerLastParticipateDate();
    void setMultiplayerLastParticipateDate(GameDate value);
    // The number counts from 1, not 0, so an enum or array position has to be raised by one before
    // the call.
    int multiplayerMapWonCount(int map) const;  // map 1 to 4
    void setMultiplayerMapWonCount(int map, int value);
    // This and the accessors below fix the map number, so they cannot pass one outside 1 to 4; a
    // computed number has to be checked before it goes to the general form.
    int multiplayerMap1WonCount() const { return multiplayerMapWonCount(1); }
    void setMultiplayerMap1WonCount(int v) { setMultiplayerMapWonCount(1, v); }
    int multiplayerMap2WonCount() const { return multiplayerMapWonCount(2); }
    void setMultiplayerMap2WonCount(int v) { setMultiplayerMapWonCount(2, v); }
    int multiplayerMap3WonCount() const { return multiplayerMapWonCount(3); }
    void setMultiplayerMap3WonCount(int v) { setMultiplayerMapWonCount(3, v); }
    int multiplayerMap4WonCount() const { return multiplayerMapWonCount(4); }
    void setMultiplayerMap4WonCount(int v) { setMultiplayerMapWonCount(4, v); }
    bool isMultiPlayerRewardCollected(const std::string& reward) const;
    void SetMultiPlayerRewardCollected(const std::string& reward, bool isCollected);

    // ---- Tutorial and trainer flags (true = still to be shown)
    enum class Flag : int {
        // Values follow the order of the list, from 0 here to 22 at the end. A new entry also
        // needs a row in flagKeys, a larger array size there and a LANESPLIT_FLAG line.
        ShouldDisplayTutorialForGangSelect,
        ShouldDisplayTutorialForControls,
        ShouldDisplayTutorialForHighSpeed,
        ShouldDisplayTutorialForFrontLift,
        ShouldDisplayTutorialForNitro,
        ShouldDisplayTrainerForScenario,
        ShouldDisplayTrainerForFirstMotoBuy,
        ShouldDisplayFirstRaceFromGarage,
        ShouldDisplayTrainerForMap,
        ShouldDisplayFirstRaceFromMap,
        ShouldDisplayTrainerForFreeMode,
        ShouldDisplayTrainerForPoliceMode,
        ShouldDisplayTrainerForMissionMode,
        ShouldDisplayRaceForPoliceMode,
        ShouldDisplayTrainerForCustomizableMode,
        ShouldDisplayTrainerForOnlineMode,
        ShouldDisplayTutorialForOnlineModeMap,
        ShouldDisplayTrainerForCaseOpen,
        ShouldDisplayTrainerForPolice,
        ShouldDisplayTrainerForUpgrade,
        ShouldDisplayTrainerForFinalRace,
        ShouldDisplayTrainerForTheEnd,
        ShouldSendCaseopenTutorialEvents,
    };
    // Ties one flag to the key it is stored under and to the value it has while that key is
    // absent.
    struct FlagKey {
        Flag flag;
        // Does not own its text, so it must refer to something that lives for the whole program,
        // such as a string literal.
        std::string_view key;
        bool fallback;
    };
    // The size has to match the number of Flag values, now 23. Too many rows do not compile, but
    // too few do: the rest become rows with flag 0, an empty key and a false fallback.
    static const std::array<FlagKey, 23> flagKeys;
    // The named accessors below all end here or in setFlag(), so a change to how flags are kept
    // reaches every one of them.
    bool flag(Flag f) const;
    void setFlag(Flag f, bool value);

// Writes one getter and one setter per flag. The name is passed twice because the preprocessor
// cannot change the case of a letter: shouldDisplayTrainerForMap becomes the getter, and
// ShouldDisplayTrainerForMap is joined to "set" and also picks the enumerator.
#define LANESPLIT_FLAG(name, Name)                 \
    bool name() const { return flag(Flag::Name); } \
    void set##Name(bool v) { setFlag(Flag::Name, v); }
    // One line per Flag value. A misspelt second argument fails to compile, as no such enumerator
    // exists, but a first argument paired with the wrong flag compiles and reads that other flag.
    LANESPLIT_FLAG(shouldDisplayTutorialForGangSelect, ShouldDisplayTutorialForGangSelect)
    LANESPLIT_FLAG(shouldDisplayTutorialForControls, ShouldDisplayTutorialForControls)
    LANESPLIT_FLAG(shouldDisplayTutorialForHighSpeed, ShouldDisplayTutorialForHighSpeed)
    LANESPLIT_FLAG(shouldDisplayTutorialForFrontLift, ShouldDisplayTutorialForFrontLift)
    LANESPLIT_FLAG(shouldDisplayTutorialForNitro, ShouldDisplayTutorialForNitro)
    LANESPLIT_FLAG(shouldDisplayTrainerForScenario, ShouldDisplayTrainerForScenario)
    LANESPLIT_FLAG(shouldDisplayTrainerForFirstMotoBuy, ShouldDisplayTrainerForFirstMotoBuy)
    LANESPLIT_FLAG(shouldDisplayFirstRaceFromGarage, ShouldDisplayFirstRaceFromGarage)
    LANESPLIT_FLAG(shouldDisplayTrainerForMap, ShouldDisplayTrainerForMap)
    LANESPLIT_FLAG(shouldDisplayFirstRaceFromMap, ShouldDisplayFirstRaceFromMap)
    LANESPLIT_FLAG(shouldDisplayTrainerForFreeMode, ShouldDisplayTrainerForFreeMode)
    LANESPLIT_FLAG(shouldDisplayTrainerForPoliceMode, ShouldDisplayTrainerForPoliceMode)
    LANESPLIT_FLAG(shouldDisplayTrainerForMissionMode, ShouldDisplayTrainerForMissionMode)
    LANESPLIT_FLAG(shouldDisplayRaceForPoliceMode, ShouldDisplayRaceForPoliceMode)
    LANESPLIT_FLAG(shouldDisplayTrainerForCustomizableMode, ShouldDisplayTrainerForCustomizableMode)
    LANESPLIT_FLAG(shouldDisplayTrainerForOnlineMode, ShouldDisplayTrainerForOnlineMode)
    LANESPLIT_FLAG(shouldDisplayTutorialForOnlineModeMap, ShouldDisplayTutorialForOnlineModeMap)
    LANESPLIT_FLAG(shouldDisplayTrainerForCaseOpen, ShouldDisplayTrainerForCaseOpen)
    LANESPLIT_FLAG(shouldDisplayTrainerForPolice, ShouldDisplayTrainerForPolice)
    LANESPLIT_FLAG(shouldDisplayTrainerForUpgrade, ShouldDisplayTrainerForUpgrade)
    LANESPLIT_FLAG(shouldDisplayTrainerForFinalRace, ShouldDisplayTrainerForFinalRace)
    LANESPLIT_FLAG(shouldDisplayTrainerForTheEnd, ShouldDisplayTrainerForTheEnd)
    LANESPLIT_FLAG(shouldSendCaseopenTutorialEvents, ShouldSendCaseopenTutorialEvents)
#undef LANESPLIT_FLAG
    // The intro flag, read by the loader before any scene object exists.
    static bool shouldDisplayScenarioVideo();
    // Static like the getter, so the intro can be marked as seen without a profile object.
    static void setShouldDisplayScenarioVideo(bool value);

    // ---- Reward dates, counters and offers
    GameDate nextBonusDate() const;
    void setNextBonusDate(GameDate value);
    int lastClaimedDailyBonusDayNumber() const;
    void setLastClaimedDailyBonusDayNumber(int value);
    // The login bonus has its own date and day number, apart from those behind nextBonusDate() and
    // lastClaimedDailyBonusDayNumber().
    GameDate nextLoginBonusDate() const;
    void setNextLoginBonusDate(GameDate value);
    int lastClaimedDailyLoginBonusDayNumber() const;
    void setLastClaimedDailyLoginBonusDayNumber(int value);
    GameDate nextFreePremiumCaseDate() const;
    void setNextFreePremiumCaseDate(GameDate value);
    GameDate nextFremiumCaseWithAdDate() const;
    void setNextFremiumCaseWithAdDate(GameDate value);

    int miniGameSpinCount() const;
    void setMiniGameSpinCount(int value);
    bool guaranteedCarWon() const;
    void setGuaranteedCarWon(bool value);
    int lastFreeStoreVisitTime() const;
    void setLastFreeStoreVisitTime(int value);
    int featureUsageDailyBonus() const;
    void setFeatureUsageDailyBonus(int value);
    int featureUsageQuests() const;
    void setFeatureUsageQuests(int value);
    int featureUsagePasscode() const;
    void setFeatureUsagePasscode(int value);
    int featureUsageShareCar() const;
    void setFeatureUsageShareCar(int value);

    bool offerFacebookCompleted() const;
    void setOfferFacebookCompleted(bool value);
    bool offerTwitterCompleted() const;
    void setOfferTwitterCompleted(bool value);
    bool offerSigninCompleted() const;
    void setOfferSigninCompleted(bool value);
    bool offerRateCompleted() const;
    void setOfferRateCompleted(bool value);
    bool offerMultiplayerCompleted() const;
    void setOfferMultiplayerCompleted(bool value);
    std::string offerAppCompleted() const;
    // Replaces the full list, whereas setOfferAppCompleted() deals with one name. In a ":"-joined
    // text a name such as "a:b" would read back as two entries, "a" and "b".
    void setOfferAppCompletedList(const std::string& value);  // the whole ":"-joined text
    bool isOfferAppStarted(const std::string& package) const;
    void setOfferAppStarted(const std::string& package, bool started);
    bool isOfferAppCompleted(const std::string& package) const;
    // The result has to be looked at: after false the offer was not recorded under that name.
    bool setOfferAppCompleted(const std::string& package);  // false when the name is refused
    bool isPromotionPromoted(const std::string& id) const;
    void setPromotionPromoted(const std::string& id, bool isPromoted);

    // ---- Custom race
    std::string customizableModeWeatherMode() const;
    // Plain text and not a WeatherType, so the type system does not limit what can be passed in.
    void setCustomizableModeWeatherMode(const std::string& value);
    float customizableModeTrafficRate() const;
    void setCustomizableModeTrafficRate(float value);
    float customizableModeTrafficSpeed() const;
    void setCustomizableModeTrafficSpeed(float value);
    float customizableModeTrafficMobility() const;
    void setCustomizableModeTrafficMobility(float value);
    float customizableModePoliceRate() const;
    void setCustomizableModePoliceRate(float value);
    bool customizableModeIsRacing() const;
    void setCustomizableModeIsRacing(bool value);
    RaceMode customizableModeRaceMode() const;
    void setCustomizableModeRaceMode(RaceMode value);
    float customizableModeRaceDifficulty() const;
    void setCustomizableModeRaceDifficulty(float value);
    float customizableModeRaceDistance() const;
    void setCustomizableModeRaceDistance(float value);
    // A float even though it counts racers, so a caller that fields them has to convert it to a
    // whole number.
    float customizableModeRacerCount() const;
    void setCustomizableModeRacerCount(float value);
    float customizableModeRaceTime() const;
    void setCustomizableModeRaceTime(float value);
    bool customizableModeLocked();
    void setCustomizableModeLocked(bool value);
    bool customizableModeTried() const;
    void setCustomizableModeTried(bool value);
    // The most AI racers a custom race can field (the racer count is clamped to it).
    static inline int maxCustomRacers = 5;

    // ---- Account and device records (the part the profile wipe and wake-up need)
    int user_id() const;
    void setUser_id(int value);
    // The server's pass lives in the credential store, never in the profile in the clear.
    std::string pass() const;
    // The text goes to the credential store, so code that copies or exports the profile's keys
    // does not carry it along.
    void setPass(const std::string& value);
    // Takes ownership; the caller's pointer is empty afterwards. Do not hold a reference from
    // credentialStore() across this call, since the store it names may be replaced.
    static void setCredentialStore(std::unique_ptr<engine::CredentialStore> store);
    static engine::CredentialStore& credentialStore();
    // awake() calls this and ignores the result, so the call matters there for its effect and not
    // for the number.
    int installTimeStamp();
    // Numbers start at 1 while the five cached entries start at 0, so 1 belongs to the first
    // entry. The pushID1() to pushID5() forms below pass a fixed number and cannot leave the
    // range.
    int pushID(int n);  // n 1 to 5
    void setPushID(int n, int value);
    // Class-wide, so a change of scene does not make it start over.
    static int launchCount();
    static void setLaunchCount(int value);
    static int playCount();
    static void setPlayCount(int value);

    // Account, device and service records
    static std::string deviceUniqueIdentifier();  // 32 hex digits, drawn once per installation
    std::string referrer() const;
    void setReferrer(const std::string& value);
    std::string advertising_id() const { return {}; }
    void setInstallTimeStamp(int value);
    // Seconds to the trusted clock's local date-time: only ever compared with other values of itself.
    static int currentTimestamp();
    // Not const, because reading it can fill _pushToken.
    std::string pushToken();
    void setPushToken(const std::string& value);
    int pushID1() { return pushID(1); }
    void setPushID1(int v) { setPushID(1, v); }
    int pushID2() { return pushID(2); }
    void setPushID2(int v) { setPushID(2, v); }
    int pushID3() { return pushID(3); }
    void setPushID3(int v) { setPushID(3, v); }
    int pushID4() { return pushID(4); }
    void setPushID4(int v) { setPushID(4, v); }
    int pushID5() { return pushID(5); }
    void setPushID5(int v) { setPushID(5, v); }
    // Static, so the sign-in code can ask before any scene has a profile object.
    static bool socialSilentLogin();
    static void setSocialSilentLogin(bool value);
    bool rejectedSignIn() const;
    void setRejectedSignIn(bool value);
    bool wasSignedIn() const;
    void setWasSignedIn(bool value);
    bool contactsSynced() const;
    void setContactsSynced(bool value);
    int adImpressions() const;
    void setAdImpressions(int value);
    int adClicks() const;
    void setAdClicks(int value);
    bool adFree();
    void setAdFree(bool value);
    int lastVersionRemindTime() const;
    void setLastVersionRemindTime(int value);
    int codes() const;
    void setCodes(int value);

    // Owned bikes, upgrades and cosmetics
    // Per-bike values live under a key prefix + the bike's model; nothing is cached.
    int getMaxSpeedUpgradeLevelForCar(const std::string& carModel) const;
    // The key contains the model's text, so renaming a model in the catalogue leaves its levels
    // behind under the old key and the bike starts again from the default.
    int getBrakingUpgradeLevelForCar(const std::string& carModel) const;
    int getHandlingUpgradeLevelForCar(const std::string& carModel) const;
    int getAccelerationUpgradeLevelForCar(const std::string& carModel) const;
    int getNitroUpgradeLevelForCar(const std::string& carModel) const;
    // No cap here: the bike record's caller enforces it.
    void increaseMaxSpeedUpgradeLevel(const std::string& carModel);
    void increaseBrakingSpeedUpgradeLevel(const std::string& carModel);
    // CarData calls this one to raise handling, so it has to write the value that
    // getHandlingUpgradeLevelForCar() reads.
    void increaseStrafeSpeedUpgradeLevel(const std::string& carModel);
    void increaseAccelerationUpgradeLevel(const std::string& carModel);
    void increaseNitroUpgradeLevel(const std::string& carModel);
    // CarData uses the result as a position in the bike's colour list and falls back to option 0
    // when it lies outside.
    int getLastSelectedColorForCar(const std::string& carModel) const;
    // The index comes from the chosen option itself and is not compared with the length of the
    // list by CarData.
    void setLastSelectedColorForCar(const std::string& carModel, int index);
    int getLastSelectedDecalForCar(const std::string& carModel) const;
    void setLastSelectedDecalForCar(const std::string& carModel, int index);
    int getLastSelectedTiresForCar(const std::string& carModel) const;
    void setLastSelectedTiresForCar(const std::string& carModel, int index);
    // Bought, or a free rental still running (an ended rental's key is deleted here).
    bool isCarPurchased(const std::string& carModel);
    // A free bike does not depend on this: CarData::isPurchased() answers true for price 0 before
    // it asks here.
    void setCarPurchased(const std::string& carModel, bool isPurchased);
    int getPurchasedCarCount() const;
    // Records the end of a rental; until then isCarPurchased() counts the bike as owned, so
    // ownership can lapse without any call to setCarPurchased().
    void setCarFreeUntil(const std::string& carModel, int untilTimeStamp);
    int hoursLeftForFreeCar(const std::string& carModel);
    // Writing "struct" in the parameter declares GarageItem on the spot, which spares this header
    // the include; callers still need the full type to make one.
    bool isGarageItemPurchased(const std::string& carModel, const struct GarageItem& item) const;
    void setGarageItemPurchased(const std::string& carModel, const struct GarageItem& item);
    std::string getPlateForCar(const std::string& carModel);
    void setPlateForCar(const std::string& carModel, const std::string& newPlate);
    std::string lastSelectedCarModel() const;
    // Choosing the same model again notifies too, so the event does not prove a change. A listener
    // that calls this setter itself must first compare the model, or it would set itself off again
    // without end.
    void setLastSelectedCarModel(const std::string& value);  // raises carChanged on every write

    // Forgets the class-wide caches (tests start each case as a fresh process).
    static void resetClassState();

private:
    // Not owning. instance() follows it to ask whether its object is destroyed, so it must be
    // cleared before the memory goes, which onDestroy() does.
    static inline DataController* _instance = nullptr;
    // This and the next three fields outlive the scene's object, with -1 meaning not read yet.
    // resetClassState() puts them back to -1 but leaves the event subscriptions and the cached
    // fields of live copies alone.
    static inline int _launchCount = -1;
    static inline int _playCount = -1;
    static inline int _qualityLevel = -1;
    static inline int _scenarioVideo = -1;  // -1 unread, else 0/1

    // A stored token that is itself empty cannot be told from one that was not read.
    std::string _pushToken;  // empty = not read yet
    // Belongs to this copy alone. awake() loads it only while it is negative, so a balance set
    // earlier is not overwritten.
    int _coins = -1;
    int _tickets = -1;
    float _level = -1;
    int _vipPoint = -1;
    int _installTimeStamp = -1;
    // All five entries need their own -1: a shorter initialiser list would leave the rest at 0,
    // which looks like a real value.
    std::array<int, 5> _pushID{-1, -1, -1, -1, -1};
    CameraMode _cameraMode = CameraMode::NONE;
    // A bool has no spare value for "not read", so a separate flag goes with it; the speed unit
    // below uses the same pair.
    bool _trafficDirFirstRead = false;
    bool _trafficDirRight = true;
    bool _speedUnitFirstRead = false;
    bool _speedUnitKMH = true;
    // Starts below zero because 0 is a real volume, silence, and could not stand for a value not
    // yet read.
    float _sfxVolume = -1;
    float _sensitivity = -1;
    float _musicVolume = -1;
};
