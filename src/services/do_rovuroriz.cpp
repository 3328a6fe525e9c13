#include "services/do_rovuroriz.h"

#include "core/data_controller.h"
#include "engine/store/key_value_store.h"
#include "engine/platform/platform.h"

int DORovuroriz::analyticsLevelID() {
    const auto* data = DataController::instance();
    const int mission = data ? data->currentMissionId() : engine::KeyValueStore::current().getInt("currentMissionId", 1);
    return mission * 1000 + 1;
}

void DORovuroriz::LogCurrency(const std::string& currency_type, int currency_total, int currency_diff,
                              const std::string& source) {
    engine::Platform::current().analytics.record(
        "currency", {{"level_id", std::to_string(analyticsLevelID())},
                     {currency_type + "_total", std::to_string(currency_total)},
                     {currency_type + "_diff", std::to_string(currency_diff)},
                     {"source", source}});
}
