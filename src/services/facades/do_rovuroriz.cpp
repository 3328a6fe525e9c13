/*
 * Builds the game's analytics events and hands them to the services layer. The logging methods ask
 * analyticsLevelID for the level number at the moment of the call, so an event follows the mission
 * that is current when it is sent. Level starts and results go through calls of their own, the
 * rest as named events with a parameter set. Stamp sends nothing: it fills the caller's set from
 * the player, the context strings and the bike, and the caller logs it afterwards.
 */
#include "services/facades/do_rovuroriz.h"

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/game_types.h"
#include "engine/store/key_value_store.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"
#include "services/analytics/analytics.h"

using Orvantis::Analytics;
using Orvantis::EnumName;
using Orvantis::Parameters;

int DORovuroriz::analyticsLevelID() {
    const auto* data = DataController::instance();
    // Before the data controller exists the mission comes from the store, falling back to 1, so an
    // early event still gets a number. Mission 1 gives 1001 and mission 12 gives 12001.
    const int mission =
        data ? data->currentMissionId() : engine::KeyValueStore::current().getInt("currentMissionId", 1);
    return mission * 1000 + 1;
}

void DORovuroriz::LogLevelStart(const std::string& level_type, bool tutorial) {
    Analytics::LogLevelStarted(analyticsLevelID(), {{"level_type", level_type}, {"tutorial", tutorial}});
}

void DORovuroriz::LogLevelResult(bool isSuccess) {
    if (isSuccess)
        Analytics::LogLevelSucceeded(analyticsLevelID(), 0, {});
    else
        Analytics::LogLevelFailed(analyticsLevelID(), 0, {});
}

void DORovuroriz::LogEvent(const std::string& eventName, Parameters& parameters) {
    // This writes into the caller's own object, so level_id is still in it after the call.
    parameters.set("level_id", analyticsLevelID());
    Analytics::LogEvent(eventName, parameters);
}

// Inside the body the named parameter is an lvalue, so this calls the overload above and not
// itself.
void DORovuroriz::LogEvent(const std::string& eventName, Parameters&& parameters) { LogEvent(eventName, parameters); }

void DORovuroriz::LogPurchase(const std::string& purchased_item_code, int purchased_item_count,
                              const std::string& purchased_item_value) {
    Analytics::LogEvent("purchase", {{"level_id", analyticsLevelID()},
                                     {"purchased_item_code", purchased_item_code},
                                     {"purchased_item_count", purchased_item_count},
                                     {"purchased_item_value", purchased_item_value}});
}

void DORovuroriz::LogProgress(const std::string& progress_type, const std::string& progress_id) {
    Analytics::LogEvent(
        "progress", {{"level_id", analyticsLevelID()}, {"progress_type", progress_type}, {"progress_id", progress_id}});
}

void DORovuroriz::LogCurrency(const std::string& currency_type, int currency_total, int currency_diff,
                              const std::string& source) {
    // The currency type becomes part of two keys: "coins" gives "coins_total" and "coins_diff". A
    // new type therefore brings new parameter names with it.
    Analytics::LogEvent("currency", {{"level_id", analyticsLevelID()},
                                     {currency_type + "_total", currency_total},
                                     {currency_type + "_diff", currency_diff},
                                     {"source", source}});
}

Parameters* DORovuroriz::Stamp(Parameters* data) {
    // Null in gives null out, so a caller that may pass null must check the result too.
    if (!data) return nullptr;
    DataController* player = DataController::instance();
    MissionsManager* missions = MissionsManager::instance();
    // Without a data controller the player's keys are left out, not sent as zeros.
    if (player) {
        data->set("total_coins", player->coins());
        data->set("player_level", player->playerLevel());
        data->set("vip_level", player->playerVipLevel());
    }
    data->set("map_name", map_name);
    data->set("game_type", game_type);
    data->set("game_mode", game_mode);
    if (missions) data->set("current_mission", missions->GetCurrentMissionID());
    // The bike's keys depend on two lookups: without a car controller none are set, and a model
    // with no CarData gets moto_id but no upgrade levels.
    if (const CarController* bike = GameController::carController) {
        data->set("moto_id", bike->model);
        if (const CarData* car = ApplicationController::getCarWithModel(bike->model)) {
            data->set("moto_maxspeed_upgrade", car->maxSpeedUpgradeLevel());
            data->set("moto_acceleration_upgarade", car->accelerationUpgradeLevel());
            data->set("moto_handling_upgrade", car->handlingUpgradeLevel());
            data->set("moto_braking_upgrade", car->brakingUpgradeLevel());
            data->set("moto_nitro_upgrade", car->nitroUpgradeLevel());
        }
    }
    if (player) {
        data->set("camera", EnumName{enumName(player->cameraMode())});
        data->set("control_type", EnumName{enumName(player->controlMode())});
    }
    return data;
}
