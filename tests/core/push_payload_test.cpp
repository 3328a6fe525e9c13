/*
 * Sends push payloads through the running application object and checks what the player gets out
 * of them. The effects show in three places: the coin and ticket balances, the rental end in the
 * store, and the popup and message box events. One table drives the whole path from JSON text to
 * those effects, and a second suite checks the rental arithmetic on its own.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game_clock.h"
#include "core/push_payload.h"
#include "profile_process.h"

namespace {

struct PushCase {
    const char* name;
    const char* json;
    int tickets;              // added
    int coins;                // added
    int rentalEnd;            // stored "carFree_Falcon"; 0 = none
    std::int64_t popupHours;  // -1 = no popup
};

// This leaves 347,483,647 seconds up to kTop, so an ordinary rental fits in an int and a very long
// one does not.
constexpr int kNow = 1'800'000'000;
constexpr int kTop = std::numeric_limits<int>::max();

class PushData : public ::testing::Test {
protected:
    void SetUp() override {
        process.emplace(dir / "profile.db");
        auto& app = process->startApplication();
        // The car list decides which models a payload may name; the "unknown model" case depends
        // on its model being absent here.
        app.cars.resize(2);
        app.cars[0].model = "Falcon";
        app.cars[1].model = "Hornet";
        game_clock::pinDeviceUtc(std::chrono::sys_seconds{std::chrono::seconds{kNow}});
        // The trusted local clock is far off: a rental must not be computed from it.
        game_clock::pinTrustedLocal(makeDate(2031, 6, 1));
    }
    // The pinned clocks are global and outlive the process object, so they are released for the
    // tests that follow.
    void TearDown() override {
        game_clock::pinDeviceUtc(std::nullopt);
        game_clock::pinTrustedLocal(std::nullopt);
    }
    // Declared before the process, so it is destroyed after it, when the profile inside is no
    // longer in use.
    test::TempDir dir;
    std::optional<test::ProfileProcess> process;
};

TEST_F(PushData, GrantsOnlyWhatAValidPayloadHolds) {
    // One bad amount or model voids the whole payload: the 3 tickets beside -1000 coins are not
    // given. A missing duration drops just the rental, and the 10 coins still arrive. Popup hours
    // round halves to even, so 9000 seconds, 2.5 hours, show as 2. In the huge case the stored end
    // stops at kTop while the popup still shows the full 2,500,000 hours.
    const PushCase cases[] = {
        {"valid", R"({"freeTicket":5,"freeCoin":"250","freeCar":"Falcon","freeDuration":5400})", 5, 250, kNow + 5400,
         2},
        {"halves to even", R"({"freeCar":"Falcon","freeDuration":9000})", 0, 0, kNow + 9000, 2},
        {"negative", R"({"freeTicket":3,"freeCoin":-1000})", 0, 0, 0, -1},
        {"zero", R"({"freeTicket":0})", 0, 0, 0, -1},
        {"non-numeric", R"({"freeCoin":"lots"})", 0, 0, 0, -1},
        {"fraction", R"({"freeTicket":1.5})", 0, 0, 0, -1},
        {"absurd amount", R"({"freeCoin":2000000000})", 0, 0, 0, -1},
        {"unknown model", R"({"freeTicket":2,"freeCar":"../../Cars/x","freeDuration":60})", 0, 0, 0, -1},
        {"missing duration", R"({"freeCoin":10,"freeCar":"Falcon"})", 0, 10, 0, -1},
        {"negative duration", R"({"freeCar":"Falcon","freeDuration":-60})", 0, 0, 0, -1},
        {"huge duration", R"({"freeCar":"Falcon","freeDuration":9000000000})", 0, 0, kTop, 2500000},
        {"not json", R"(freeCoin=100)", 0, 0, 0, -1},
        {"not an object", R"([{"freeCoin":100}])", 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        auto& data = *process->data;
        // Balances run on from case to case, so differences are compared. The rental key is
        // deleted because a leftover end would pass for a new grant.
        const int coins = data.coins(), tickets = data.tickets();
        engine::KeyValueStore::current().deleteKey("carFree_Falcon");
        std::int64_t shownHours = -1;
        int boxes = 0;
        auto popup = ApplicationController::freeBikePopupRequested.subscribe(
            [&](const std::string&, std::int64_t hours) { shownHours = hours; });
        auto box = ApplicationController::messageBoxRequested.subscribe([&](const auto&) { ++boxes; });

        ApplicationController::instance()->pushNotificationReceived(c.json);

        EXPECT_EQ(data.tickets() - tickets, c.tickets) << c.name;
        EXPECT_EQ(data.coins() - coins, c.coins) << c.name;
        EXPECT_EQ(engine::KeyValueStore::current().getInt("carFree_Falcon", 0), c.rentalEnd) << c.name;
        EXPECT_EQ(shownHours, c.popupHours) << c.name;
        // Tickets and coins bring one box each; a rental is announced by the popup and adds none.
        EXPECT_EQ(boxes, (c.tickets > 0) + (c.coins > 0)) << c.name;
    }
}

TEST(PushRental, EndSaturatesInsteadOfWrapping) {
    EXPECT_EQ(rentalEnd(kNow, 3600), kNow + 3600);
    EXPECT_EQ(rentalEnd(kNow, kTop), kTop);
    // Adding kNow to this duration would overflow even 64 bits, so the limit cannot be applied to
    // a finished sum.
    EXPECT_EQ(rentalEnd(kNow, std::numeric_limits<std::int64_t>::max()), kTop);
    EXPECT_EQ(roundedHours(5400), 2);
    EXPECT_EQ(roundedHours(9000), 2);
    EXPECT_EQ(roundedHours(1800), 0);
}

}  // namespace
