/*
 * Reads store.json into lists of coin and ticket packs and finds a pack by its id. load() only
 * builds and returns the data, and setCurrent() makes it what current() gives out. Lookups return
 * pointers into those lists, or null when nothing matches.
 */
#include "core/store_data.h"

#include <algorithm>

#include "engine/data/content.h"

using engine::data::Record;

namespace {

// Keeps sums well inside a 32-bit int: twenty of the largest amounts still come to 2,000,000,000.
constexpr int kMaxAmount = 100000000;

// Calls read once per entry, in file order. It must take all the keys of its entry, as done()
// follows directly.
template <class Pack, class Read>
std::vector<Pack> readPacks(Record& file, std::string_view key, Read read) {
    std::vector<Pack> packs;
    const std::size_t count = file.array(key).size();
    for (std::size_t i = 0; i < count; ++i) {
        Record r = file.at(key, i);
        packs.push_back(read(r));
        r.done();
    }
    return packs;
}

StoreData& currentSlot() {
    static StoreData store;
    return store;
}

}  // namespace

const StoreData& StoreData::current() { return currentSlot(); }
// Replaces the lists, so pack pointers obtained earlier must not be used afterwards.
void StoreData::setCurrent(StoreData store) { currentSlot() = std::move(store); }

const CoinPackData* StoreData::getCoinPackWithID(std::string_view id) const {
    // Searches from the front, so the first of two packs with the same sku wins.
    const auto it = std::ranges::find(coinPacks, id, &CoinPackData::sku);
    return it == coinPacks.end() ? nullptr : &*it;
}

const TicketPackData* StoreData::getTicketPackWithID(std::string_view id) const {
    const auto it = std::ranges::find(ticketPacks, id, &TicketPackData::id);
    return it == ticketPacks.end() ? nullptr : &*it;
}

StoreData StoreData::load() {
    const auto json = engine::data::loadJson("store.json");
    Record file(json, engine::data::displayName("store.json"), "");
    StoreData store;
    store.premiumCaseVipPoint = file.req<int>("premiumCaseVipPoint", 0, kMaxAmount);
    // The braces fill the fields by position, so the order here must match the struct's. They are
    // also evaluated left to right, which makes the first bad key in this order the one reported.
    store.coinPacks = readPacks<CoinPackData>(file, "coinPacks", [](Record& r) {
        return CoinPackData{r.req<std::string>("sku"),      r.req<int>("coins", 1, kMaxAmount),
                            r.req<int>("discount", 0, 100), r.req<int>("vipPoint", 0, kMaxAmount),
                            r.req<std::string>("price"),    r.opt<bool>("adFree", false)};
    });
    store.ticketPacks = readPacks<TicketPackData>(file, "ticketPacks", [](Record& r) {
        return TicketPackData{r.req<std::string>("id"),       r.req<int>("ticket", 1, kMaxAmount),
                              r.req<int>("discount", 0, 100), r.req<int>("vipPoint", 0, kMaxAmount),
                              r.req<std::string>("price"),    r.opt<bool>("adFree", false)};
    });
    file.done();
    return store;
}
