/*
 * Checks the pack lookups of StoreData, first on small hand-made lists and then on the shipped
 * store content. A lookup gives a pointer to the first matching pack, or null when none matches.
 */
#include <gtest/gtest.h>

#include "core/store_data.h"

namespace {

TEST(StoreData, LookupFindsTheFirstPackWithTheIdentifier) {
    StoreData store;
    const auto coins = [](std::string sku, int amount) {
        CoinPackData pack;
        pack.sku = std::move(sku);
        pack.coins = amount;
        return pack;
    };
    const auto tickets = [](std::string id, int amount) {
        TicketPackData pack;
        pack.id = std::move(id);
        pack.ticket = amount;
        return pack;
    };
    // "b" and "t" occur twice with different amounts, so the amount tells which entry was found:
    // 20 and not 30.
    store.coinPacks = {coins("a", 10), coins("b", 20), coins("b", 30)};
    store.ticketPacks = {tickets("t", 1), tickets("t", 2)};
    ASSERT_NE(store.getCoinPackWithID("b"), nullptr);
    EXPECT_EQ(store.getCoinPackWithID("b")->coins, 20);
    EXPECT_EQ(store.getCoinPackWithID("missing"), nullptr);
    ASSERT_NE(store.getTicketPackWithID("t"), nullptr);
    EXPECT_EQ(store.getTicketPackWithID("t")->ticket, 1);
    // "a" exists among the coin packs only; the two lists are searched separately.
    EXPECT_EQ(store.getTicketPackWithID("a"), nullptr);
}

TEST(StoreData, ShippedCatalogueSellsCoinsAndTickets) {
    const StoreData store = StoreData::load();
    ASSERT_FALSE(store.coinPacks.empty());
    ASSERT_FALSE(store.ticketPacks.empty());
    // Compares addresses, not contents. A repeated identifier would return the earlier pack and
    // fail for the later one, so this also proves that the identifiers are unique.
    for (const auto& pack : store.coinPacks) EXPECT_EQ(store.getCoinPackWithID(pack.sku), &pack) << pack.sku;
    for (const auto& pack : store.ticketPacks) EXPECT_EQ(store.getTicketPackWithID(pack.id), &pack) << pack.id;
}

}  // namespace
