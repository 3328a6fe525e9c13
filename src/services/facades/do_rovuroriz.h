#pragma once
// The game's analytics facade over the services layer's pipeline: every event it sends carries
// the game's level number (current mission x 1000 + 1), and it holds the analytics context
// (map, game type, game mode) that the application object and the race catalogue keep current.
#include <string>

#include "services/analytics/parameters.h"

struct DORovuroriz {
    static inline int level_id = 0;  // the current career or daily race; no event carries it
    static inline std::string map_name;
    static inline std::string game_type;
    static inline std::string game_mode;

    // Current mission x 1000 + 1.
    static int analyticsLevelID();

    static void LogLevelStart(const std::string& level_type, bool tutorial);
    // The pipeline measures the duration since the level start.
    static void LogLevelResult(bool isSuccess);
    // Sets "level_id" of the caller's values (replacing any) and sends them.
    static void LogEvent(const std::string& eventName, Orvantis::Parameters& parameters);
    static void LogEvent(const std::string& eventName, Orvantis::Parameters&& parameters);
    static void LogPurchase(const std::string& purchased_item_code, int purchased_item_count,
                            const std::string& purchased_item_value);
    static void LogProgress(const std::string& progress_type, const std::string& progress_id);
    static void LogCurrency(const std::string& currency_type, int currency_total, int currency_diff,
                            const std::string& source);
    // The player and the run's bike added to data; none for none. Needs a run scene.
    static Orvantis::Parameters* Stamp(Orvantis::Parameters* data);

    // Send nothing, whatever they are given.
    static void LogTutorial(const std::string&, const Orvantis::Parameters&) {}
    static void LogScreen(const std::string&) {}
    static void LogEventTemp(const std::string&, const Orvantis::Parameters&) {}
};
