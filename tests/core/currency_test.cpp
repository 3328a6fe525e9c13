/*
 * Exercises the coin and ticket balances of DataController together with what each change leaves
 * behind: the stored key, the change event, the analytics report and the transaction log. Tests
 * change a balance through the controller and then read the store, or reopen the profile to see
 * what a new start would load. The parameterised test runs one sequence of checks over both
 * currencies, and the others cover first installs, damaged data and the choice of the current
 * instance.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "profile_fixture.h"

namespace {

TEST_F(ProfileTest, FreshInstallHoldsTheStartingBalanceAnnouncedOnce) {
    reopen();
    EXPECT_EQ(data->coins(), 28000);
    EXPECT_EQ(data->tickets(), 1);
    // The default of -1 tells a missing key from a stored balance, so this proves the starting
    // amount was written and not just assumed on reading.
    EXPECT_EQ(store().getInt("coins", -1), 28000);
    EXPECT_EQ(store().getInt("ticketCount", -1), 1);
    // spawn() clears the counters after the wake-up; count a fresh one.
    world.reset();
    world = std::make_unique<engine::World>();
    data = &world->createObject("data")->addComponent<DataController>();
    EXPECT_EQ(count("coinsChanged"), 1);
    EXPECT_EQ(count("ticketsChanged"), 1);
    EXPECT_EQ(DataController::instance(), data);
}

struct CurrencyCase {
    const char* what;
    bool tickets;
    int start;
    // The requested change, negative for spending. The amount really applied can be smaller when
    // the balance stops at a limit.
    int amount;
    const char* source;
    int expected;
    // GoogleTest finds this by its name and prints the case's label instead of the raw bytes of
    // the struct.
    friend void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.what; }
};

class CurrencyChange : public ProfileTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyChange, WritesRaisesAndReportsTogether) {
    const auto& c = GetParam();
    const char* key = c.tickets ? "ticketCount" : "coins";
    const std::string type = c.tickets ? "ticket" : "coin";
    c.tickets ? data->setTickets(c.start) : data->setCoins(c.start);
    // Setting the starting balance raises events of its own, so both records are emptied just
    // before the call under test.
    events.clear();
    analytics().clear();

    const int result = c.tickets ? data->AddTickets(c.amount, c.source) : data->AddCoins(c.amount, c.source);

    // The returned number is the new balance, not the amount added.
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(store().getInt(key, -1), c.expected);
    EXPECT_EQ(count(c.tickets ? "ticketsChanged" : "coinsChanged"), 1);
    // An ASSERT, because the next line reads the first event.
    ASSERT_EQ(analytics().events().size(), 1u);
    const auto& e = analytics().events()[0];
    EXPECT_EQ(e.name, "currency");
    // The A/B groups lead, then the facade's values in its order; the pipeline's own fields follow.
    const engine::Analytics::Parameters expected{{"level_id", "1001"},
                                                 {type + "_total", std::to_string(c.expected)},
                                                 {type + "_diff", std::to_string(c.amount)},
                                                 {"source", c.source}};
    // Skips the leading A/B entries, however many there are, and stops at the first parameter of
    // the report itself.
    const auto values = std::ranges::find_if(e.parameters, [](const auto& p) { return !p.first.starts_with("ab_"); });
    // std::equal takes only the start of the second range and would read past its end if fewer
    // parameters were left than expected.
    ASSERT_GE(std::distance(values, e.parameters.end()), std::ssize(expected));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), values))
        << "the requested amount as the diff, also when clamped";
    reopen();
    EXPECT_EQ(c.tickets ? data->tickets() : data->coins(), c.expected);
}

constexpr int kMax = std::numeric_limits<int>::max();
// Balances stay between 0 and the largest int. Spending 500 of 300 gives 0, and kMax - 10 plus
// 1000 gives kMax where plain int addition would overflow. The smallest int is there because it
// cannot be negated in the same type. The lambda at the end turns each label into part of the test
// name, so labels must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sources, CurrencyChange,
                         ::testing::Values(CurrencyCase{"earn", false, 100, 250, "SINGLEPLAYER", 350},
                                           CurrencyCase{"spend", false, 1000, -300, "CARUPGRADE", 700},
                                           CurrencyCase{"overspend", false, 300, -500, "CARPURCHASE", 0},
                                           CurrencyCase{"bet", false, 500, -500, "MULTIPLAYERBET", 0},
                                           CurrencyCase{"no_wrap_to_zero", false, kMax - 10, 1000, "MINIGAME", kMax},
                                           CurrencyCase{"no_wrap_spend", false, 10, std::numeric_limits<int>::min(),
                                                        "GARAGEITEM", 0},
                                           CurrencyCase{"ticket_earn", true, 1, 3, "DailyRacing", 4},
                                           CurrencyCase{"ticket_continue", true, 1, -1, "level_continue", 0},
                                           CurrencyCase{"ticket_skip_short", true, 3, -5, "level_skip", 0},
                                           CurrencyCase{"ticket_overflow", true, kMax, kMax, "PUSH", kMax}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProfileTest, MissionNumberGoesIntoTheCurrencyLevelId) {
    data->setCurrentMissionId(7);
    data->AddCoins(-30, "CARUPGRADE");
    // Mission 7 gives 7001, where the cases above, which set no mission, report 1001.
    EXPECT_EQ(param(analytics().events().back(), "level_id"), "7001");
}

TEST_F(ProfileTest, TransactionLogKeepsTheLastThirtyAcrossReopen) {
    // One entry more than the log holds: number 1 falls out, so the list runs from 2 to 31.
    for (int i = 1; i <= 31; ++i) data->storeCoinTransaction(i, "SINGLEPLAYER");
    reopen();
    // Parsed as ordered_json because the plain json type sorts its keys, which would put "coins"
    // first and hide the order in the stored text.
    const auto log = nlohmann::ordered_json::parse(data->latestCointransactions());
    ASSERT_TRUE(log.is_array());
    ASSERT_EQ(log.size(), 30u);
    EXPECT_EQ(log.front()["coins"], 2) << "the oldest entry dropped";
    EXPECT_EQ(log.back()["coins"], 31);
    EXPECT_EQ(log.back()["transactionType"], "SINGLEPLAYER");
    EXPECT_EQ(log.back()["date"], "2024-03-15T09:00:00Z");
    EXPECT_EQ(log.back().begin().key(), "transactionType") << "members in declaration order";
}

TEST_F(ProfileTest, UnreadableTransactionLogStartsOverWithALoggedError) {
    // Three kinds of damage: text that is not JSON, JSON that is not a list, and a list whose
    // entry has a value of the wrong type.
    for (const char* damaged : {"{not json", R"({"a":1})", R"([{"coins":"x"}])"}) {
        store().setString("cointransactions", damaged);
        // A new capture for each round, so an error logged for one text cannot satisfy the check
        // for the next.
        engine::LogCapture log;
        data->storeCoinTransaction(5, "FREEOFFER");
        const auto list = nlohmann::json::parse(data->latestCointransactions());
        // The damaged content is given up as a whole, and the new transaction becomes the only
        // entry.
        ASSERT_EQ(list.size(), 1u) << damaged;
        EXPECT_EQ(list[0]["coins"], 5);
        EXPECT_TRUE(log.contains("cointransactions")) << damaged;
    }
}

TEST_F(ProfileTest, DamagedStoredBalancesGiveDefaultsAndLeaveTheRestAlone) {
    // A number that makes no sense as a count, and below it a text where a number belongs. Each is
    // replaced by its own starting value, while the name beside them stays.
    store().setInt("ticketCount", -4);
    store().setString("coins", "lots");
    store().setString("name", "Rider");
    // Opened before reopen(), because that is when the stored values are read and the complaints
    // are logged.
    engine::LogCapture log;
    reopen();
    EXPECT_EQ(data->tickets(), 1);
    EXPECT_EQ(data->coins(), 28000);
    EXPECT_EQ(data->playerName(), "Rider");
    EXPECT_TRUE(log.contains("\"ticketCount\""));
    EXPECT_TRUE(log.contains("\"coins\""));
}

}  // namespace

namespace {

TEST_F(ProfileTest, InstanceIsTheNewestObjectAndNoneWithoutOne) {
    EXPECT_EQ(DataController::instance(), data);
    auto* second = &world->createObject("data2")->addComponent<DataController>();
    EXPECT_EQ(DataController::instance(), second) << "the newest copy wins when it wakes";
    // Destroys both controllers, so the fixture's data pointer must not be used after this line.
    world.reset();
    engine::World empty;
    EXPECT_EQ(DataController::instance(), nullptr);
}

}  // namespace
