#pragma once
// The local reminders the game books for itself: when, which message, which data text.
#include <chrono>
#include <string>
#include <vector>

#include "core/date_text.h"

struct Reminder {
    std::chrono::seconds delay;  // from now
    std::string term;            // localisation term of the message
    std::string data;            // "push1" .. "push4"
    int pushIdSlot = 0;          // 1-3: the player data keeps the id; 0: not kept
};

// In booking order. `now` is the local date-time: the Saturday rule counts local midnights.
std::vector<Reminder> reminderSchedule(GameDate now);
