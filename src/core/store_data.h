#pragma once
// The store catalogue: the coin and ticket packs the store screen sells, read from data/store.json.
#include <string>
#include <string_view>
#include <vector>

struct CoinPackData {
    std::string sku;  // product identifier
    int coins = 0;
    int discount = 0;  // percent shown on the badge
    int vipPoint = 0;
    std::string price;  // price text as shown
    bool adFree = false;
};

struct TicketPackData {
    std::string id;  // product identifier
    int ticket = 0;
    int discount = 0;
    int vipPoint = 0;
    std::string price;
    bool adFree = false;
};

struct StoreData {
    int premiumCaseVipPoint = 0;
    std::vector<CoinPackData> coinPacks;
    std::vector<TicketPackData> ticketPacks;

    // The first pack with the identifier, in list order; null when none has it.
    const CoinPackData* getCoinPackWithID(std::string_view id) const;
    const TicketPackData* getTicketPackWithID(std::string_view id) const;

    // Reads and checks data/store.json; throws engine::data::ContentError naming the entry.
    static StoreData load();
    // The catalogue loaded at start, which the application object takes.
    static const StoreData& current();
    static void setCurrent(StoreData store);
};
