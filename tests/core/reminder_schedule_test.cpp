/*
 * Checks the local reminders twice: as a plain list computed from a date, and as notifications
 * booked by the application object. The list starts with three fixed reminders after 1, 7 and 30
 * days, followed by one or two "push4" entries that depend on the weekday. The second test follows
 * the same list through the platform's notifications to the ids kept in the profile.
 */
#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "core/reminder_schedule.h"
#include "profile_process.h"

namespace {

using std::chrono::seconds;
constexpr long kDay = 86400;

struct WeekdayCase {
    const char* name;
    GameDate now;
    std::vector<long> push4Delays;  // seconds from now
};

TEST(ReminderSchedule, WeekdayRules) {
    // 2026-12-30 is a Wednesday.
    const WeekdayCase cases[] = {
        {"Wednesday", makeDate(2026, 12, 30), {3 * kDay, 2 * kDay}},
        {"Thursday", makeDate(2026, 12, 31), {2 * kDay}},
        {"Friday", makeDate(2027, 1, 1), {2 * kDay}},
        {"Saturday", makeDate(2027, 1, 2), {7 * kDay, 2 * kDay}},
        {"Sunday", makeDate(2027, 1, 3), {6 * kDay, 2 * kDay}},
        // The Saturday rule counts midnight to midnight, whatever the hour now.
        {"Wednesday evening", makeDate(2026, 12, 30, 21, 15), {3 * kDay, 2 * kDay}},
    };
    for (const auto& c : cases) {
        const auto reminders = reminderSchedule(c.now);
        // Fatal on failure, because the lines below index the first three entries.
        ASSERT_GE(reminders.size(), 3u) << c.name;
        EXPECT_EQ(reminders[0].delay, seconds(kDay)) << c.name;
        EXPECT_EQ(reminders[0].data, "push1");
        EXPECT_EQ(reminders[0].term, "pushmessage1");
        EXPECT_EQ(reminders[1].delay, seconds(7 * kDay));
        EXPECT_EQ(reminders[1].data, "push2");
        EXPECT_EQ(reminders[2].delay, seconds(30 * kDay));
        EXPECT_EQ(reminders[2].data, "push3");
        std::vector<long> push4;
        for (std::size_t i = 3; i < reminders.size(); ++i) {
            EXPECT_EQ(reminders[i].data, "push4") << c.name;
            push4.push_back(static_cast<long>(reminders[i].delay.count()));
        }
        EXPECT_EQ(push4, c.push4Delays) << c.name;
    }
}

TEST(ReminderSchedule, BookedThroughTheNotificationsWithTheirIdsKept) {
    test::TempDir dir;
    test::ProfileProcess process(dir / "profile.db");
    auto& app = process.startApplication();
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{12};
    game_clock::pinDeviceUtc(now);
    auto& notifications = engine::Platform::current().notifications;
    // An earlier booking that must not survive: the checks find push1 first and the new title on
    // each entry, so setting up replaces what was booked.
    notifications.schedule(now, "old", "stale reminder");
    app.setupLocalNotifications();
    // Released before the checks, since a failing ASSERT leaves the test at once and would keep
    // the clock pinned for others.
    game_clock::pinDeviceUtc(std::nullopt);

    const auto& booked = notifications.scheduled();
    ASSERT_GE(booked.size(), 4u);
    for (const auto& n : booked) EXPECT_EQ(n.title, "Torque Tide");
    EXPECT_EQ(booked[0].intentData, "push1");
    EXPECT_EQ(booked[0].fireTime, now + std::chrono::seconds(kDay));
    EXPECT_EQ(booked[2].fireTime, now + std::chrono::seconds(30 * kDay));
    EXPECT_EQ(process.data->pushID(1), booked[0].id);
    EXPECT_EQ(process.data->pushID2(), booked[1].id);
    EXPECT_EQ(process.data->pushID3(), booked[2].id);
    // The date is a Wednesday, so two weekday entries are booked and the two-day one comes last.
    EXPECT_EQ(booked.back().fireTime, now + std::chrono::seconds(2 * kDay));
}

}  // namespace
