// The profile's value decoding on any stored row. The input's first line is the key; the next
// byte is the row's type column ('0' int, '1' float, '2' flag, '3' text; any other byte is a
// type the store never writes), the one after how SQLite holds the value ('i' integer and 'r'
// real from the decimal text that follows, 't' text, 'b' blob, anything else null), the rest is
// the value. The row goes into a profile file as a damaged install would leave it, the store
// reopens the file, and the player data reads every key and adds a race's experience: a value or
// its default, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/synced_data.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/store/credential_store.h"
#include "engine/store/key_value_store.h"
#include "fuzz/scratch_folder.h"
#include "menus/garage_item.h"
#include "services/analytics/analytics.h"

namespace {

std::filesystem::path scratch;
sqlite3* raw = nullptr;  // a second connection that writes what the store never would

std::string bike() { return BikeCatalogue::current().cars.front().model; }

// Every reader of the profile, as the scenes call them.
void readProfile(DataController& d) {
    const std::string model = bike();
    d.level();
    d.playerLevel();
    d.xpPercent();
    d.playerVipLevel();
    d.getVipProgress();
    d.sfxVolume();
    d.musicVolume();
    d.sensitivity();
    d.controlMode();
    d.accelerationMode();
    d.cameraMode();
    d.speedUnitKMH();
    d.trafficDirRight();
    DataController::qualityLevel();
    d.playerName();
    d.playerAvatar();
    d.playerCountry();
    d.selectedGameType();
    d.selectedLevel();
    d.selectedLaneType();
    d.currentMissionId();
    d.getIsMissionRewardCollected(1);
    for (LevelType level : enumValues<LevelType>()) {
        d.getSelectedWeatherForLevel(level);
        d.getCurrentRaceIdForLevel(level);
        d.getRaceBonusState(level, 1);
        d.getLoseRaceCountForRace(level, 1);
        for (WeatherType weather : enumValues<WeatherType>()) {
            d.isWeatherUnlockedForLevel(level, weather);
            for (LaneType lane : enumValues<LaneType>()) d.getHighScore(level, weather, lane);
        }
        d.getCustomRaceMaxDistance(level);
        d.getPoliceRaceMaxDistance(level);
        d.getPoliceRaceMaxEliminated(level);
    }
    d.highscore();
    d.highscoreForSpeed();
    d.highscoreForMaxDistance();
    d.wins();
    d.multiplayerResetDate();
    d.multiplayerLastParticipateDate();
    for (int map = 1; map <= 4; ++map) d.multiplayerMapWonCount(map);
    d.isMultiPlayerRewardCollected("reward");
    for (const auto& entry : DataController::flagKeys) d.flag(entry.flag);
    DataController::shouldDisplayScenarioVideo();
    d.nextBonusDate();
    d.lastClaimedDailyBonusDayNumber();
    d.nextLoginBonusDate();
    d.lastClaimedDailyLoginBonusDayNumber();
    d.nextFreePremiumCaseDate();
    d.nextFremiumCaseWithAdDate();
    d.miniGameSpinCount();
    d.guaranteedCarWon();
    d.lastFreeStoreVisitTime();
    d.featureUsageDailyBonus();
    d.offerRateCompleted();
    d.offerAppCompleted();
    d.isOfferAppStarted("app");
    d.isOfferAppCompleted("app");
    d.isPromotionPromoted("promotion");
    d.customizableModeWeatherMode();
    d.customizableModeTrafficRate();
    d.customizableModeTrafficSpeed();
    d.customizableModeTrafficMobility();
    d.customizableModePoliceRate();
    d.customizableModeIsRacing();
    d.customizableModeRaceMode();
    d.customizableModeRaceDifficulty();
    d.customizableModeRaceDistance();
    d.customizableModeRacerCount();
    d.customizableModeRaceTime();
    d.customizableModeLocked();
    d.customizableModeTried();
    d.user_id();
    d.pass();
    d.installTimeStamp();
    for (int n = 1; n <= 5; ++n) d.pushID(n);
    DataController::launchCount();
    DataController::playCount();
    DataController::deviceUniqueIdentifier();
    d.referrer();
    d.pushToken();
    DataController::socialSilentLogin();
    d.rejectedSignIn();
    d.wasSignedIn();
    d.contactsSynced();
    d.adImpressions();
    d.adClicks();
    d.adFree();
    d.lastVersionRemindTime();
    d.codes();
    d.getMaxSpeedUpgradeLevelForCar(model);
    d.getBrakingUpgradeLevelForCar(model);
    d.getHandlingUpgradeLevelForCar(model);
    d.getAccelerationUpgradeLevelForCar(model);
    d.getNitroUpgradeLevelForCar(model);
    d.getLastSelectedColorForCar(model);
    d.getLastSelectedDecalForCar(model);
    d.getLastSelectedTiresForCar(model);
    d.isCarPurchased(model);
    d.getPurchasedCarCount();
    d.hoursLeftForFreeCar(model);
    CarColor colour;
    CarDecal decal;
    CarTire tire;
    for (GarageItem* item :
         {static_cast<GarageItem*>(&colour), static_cast<GarageItem*>(&decal), static_cast<GarageItem*>(&tire)}) {
        item->index = 1;
        d.isGarageItemPurchased(model, *item);
    }
    d.getPlateForCar(model);
    d.lastSelectedCarModel();
    // What a finished race writes on top of what it read.
    d.addXP(450);
    d.addVipPoint(10);
    d.storeCoinTransaction(1, "fuzz");
    ApplicationController::GetFirstLaunchBuildVersionIntValue();
    Orvantis::Analytics::StartedAbTests();
    // The cached server settings: the scene that syncs them refuses a bad copy the same way.
    if (const std::string cached = engine::KeyValueStore::current().getString("settings"); !cached.empty()) try {
            SyncedData::fromJson(cached);
        } catch (const std::exception&) {}
}

// Writes the row as given, bypassing the store's own writes.
void writeRow(const std::string& key, int type, char storage, std::string_view value) {
    sqlite3_exec(raw, "DELETE FROM kv", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, type);
    const std::string text(value);
    switch (storage) {
        case 'i': sqlite3_bind_int64(insert, 3, std::strtoll(text.c_str(), nullptr, 10)); break;
        case 'r': sqlite3_bind_double(insert, 3, std::strtod(text.c_str(), nullptr)); break;
        case 't': sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT); break;
        case 'b': sqlite3_bind_blob(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_null(insert, 3);
    }
    sqlite3_step(insert);
    sqlite3_finalize(insert);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const fuzz::ScratchFolder folder("lanesplit-profile-fuzz-");
    scratch = folder.path();
    spdlog::set_level(spdlog::level::off);  // every input is a damaged profile
    engine::data::setDataDir(LANESPLIT_DATA_DIR);
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    DataController::setCredentialStore(engine::CredentialStore::openFile(scratch / "credentials"));
    engine::KeyValueStore::openFile(scratch / "profile.db");  // the store makes its table
    sqlite3_open((scratch / "profile.db").c_str(), &raw);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || size < lineEnd + 3) return 0;
    const std::string key(input.substr(0, lineEnd));
    writeRow(key, input[lineEnd + 1] - '0', input[lineEnd + 2], input.substr(lineEnd + 3));

    DataController::resetClassState();
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(scratch / "profile.db"));
    {
        engine::World world;
        auto& player = world.createObject("data")->addComponent<DataController>();
        readProfile(player);
    }
    engine::KeyValueStore::setCurrent(nullptr);
    return 0;
}
