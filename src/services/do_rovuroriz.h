#pragma once
// The game's analytics facade: adds the game's level number to what it reports.
#include <string>

#include "engine/platform/analytics.h"

struct DORovuroriz {
    static inline int level_id = 0;
    static inline std::string map_name;
    static inline std::string game_type;
    static inline std::string game_mode;

    // Current mission x 1000 + 1.
    static int analyticsLevelID();

    static void LogCurrency(const std::string& currency_type, int currency_total, int currency_diff,
                            const std::string& source);

    // A custom event; its "level_id" is always the facade's number.
    static void LogEvent(const std::string& eventName, engine::Analytics::Parameters parameters);
    // Garage progress: "unlock" of a bike, "upgrade" of a statistic or a paint, decal or tyre.
    static void LogProgress(const std::string& progress_type, const std::string& progress_id);

    // ---- Level start and result (run lifecycle)
    static void LogLevelStart(const std::string& level_type, bool tutorial);
    static void LogLevelResult(bool isSuccess);
};
