/*
 * Changes the coin and ticket balances and keeps a capped list of coin transactions in the
 * profile. The Add methods compute a bounded sum, hand it to the setter, which stores it and
 * raises the change event, and then log the result. The transaction list is separate: adding coins
 * doesn't write an entry, so the caller must record one itself.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/data_controller.h"
#include "core/data_controller_store.h"
#include "core/game_clock.h"
#include "services/facades/do_rovuroriz.h"

namespace {

// Adds in 64 bits so a large amount cannot wrap round and then be clamped to nothing.
int saturatedSum(int balance, int amount) {
    // With 2147483600 and 100 the sum is capped at 2147483647; with 30 and -50 it becomes 0.
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void DataController::setCoins(int value) {
    // The member and the store are updated before the event, so listeners read the new balance.
    _coins = std::max(value, 0);
    profile::store().setInt("coins", _coins);
    coinsChanged.raise();
}

void DataController::setTickets(int value) {
    _tickets = std::max(value, 0);
    profile::store().setInt("ticketCount", _tickets);
    ticketsChanged.raise();
}

// A negative amount spends. The log gets the new balance but the requested amount: spending 50
// from 30 logs balance 0 and amount -50.
int DataController::AddCoins(int amount, const std::string& source) {
    setCoins(saturatedSum(coins(), amount));
    DORovuroriz::LogCurrency("coin", coins(), amount, source);
    return coins();
}

int DataController::AddTickets(int amount, const std::string& source) {
    setTickets(saturatedSum(tickets(), amount));
    DORovuroriz::LogCurrency("ticket", tickets(), amount, source);
    return tickets();
}

void DataController::storeCoinTransaction(int coin, const std::string& coinType) {
    constexpr std::string_view key = "cointransactions";
    const std::string text = profile::store().getString(key, "");
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (!text.empty()) {
        bool readable = false;
        try {
            auto parsed = nlohmann::ordered_json::parse(text);
            // Entries are checked before the list is accepted. is_object() comes first because
            // value() throws on other types, and the null default makes a missing field fail its
            // type test. One bad entry rejects the list.
            readable = parsed.is_array() && std::ranges::all_of(parsed, [](const auto& e) {
                           return e.is_object() && e.value("transactionType", nlohmann::ordered_json()).is_string() &&
                                  e.value("date", nlohmann::ordered_json()).is_string() &&
                                  e.value("coins", nlohmann::ordered_json()).is_number_integer();
                       });
            if (readable) list = std::move(parsed);
        } catch (const nlohmann::json::exception&) {}
        if (!readable) {
            profile::logBadValue(key, "not a transaction list");
            profile::store().setString(key, "[]");
        }
    }
    const StoredTransaction entry{coinType, game_clock::deviceUtcNow(), coin};
    // Appended at the end and trimmed from the front, so the newest entries survive; the loop also
    // shortens a saved list that is far over the limit.
    list.push_back(
        {{"transactionType", entry.transactionType}, {"date", isoUtcText(entry.date)}, {"coins", entry.coins}});
    while (list.size() > maxStoredTransactions) list.erase(list.begin());
    profile::store().setString(key, list.dump());
}

// Returns the saved JSON text unchecked, or an empty string when nothing was recorded.
std::string DataController::latestCointransactions() const {
    return profile::store().getString("cointransactions", "");
}
