/*
 * Sends currency changes to the analytics sink, stamped with a level number worked out from the
 * current mission.
 */
#include "services/do_rovuroriz.h"

#include "core/data_controller.h"
#include "engine/store/key_value_store.h"
#include "services/analytics_sink.h"

int DORovuroriz::analyticsLevelID() {
    const auto* data = DataController::instance();
    // Without a data controller the stored mission counts, or 1 if none is stored; mission 3 gives
    // 3001.
    const int mission = data ? data->currentMissionId() : engine::KeyValueStore::current().getInt("currentMissionId", 1);
    return mission * 1000 + 1;
}

void DORovuroriz::LogCurrency(const std::string& currency_type, int currency_total, int currency_diff,
                              const std::string& source) {
    nlohmann::ordered_json p;
    p["level_id"] = analyticsLevelID();
    // A type of "gold" gives the keys "gold_total" and "gold_diff".
    p[currency_type + "_total"] = currency_total;
    p[currency_type + "_diff"] = currency_diff;
    p["source"] = source;
    AnalyticsSink::current().logEvent({"currency", std::move(p)});
}
