#include "core/reminder_schedule.h"

#include "core/extensions.h"

using namespace std::chrono;

std::vector<Reminder> reminderSchedule(GameDate now) {
    std::vector<Reminder> out{
        {seconds{86400}, "pushmessage1", "push1", 1},
        {seconds{604800}, "pushmessage", "push2", 2},
        {seconds{2592000}, "pushmessage", "push3", 3},
    };
    const local_days today = floor<days>(now);
    const weekday wd{today};
    if (wd != Thursday && wd != Friday) {
        // From midnight to the midnight of the next Saturday strictly after today: a week when today is Saturday.
        out.push_back({Extensions::Next(today, Saturday) - today, "pushmessage", "push4", 0});
    }
    out.push_back({seconds{172800}, "pushmessage", "push4", 0});
    return out;
}
