// The profile's value decoding on any stored value: the first byte picks the kind the value is
// stored as (number, fraction, flag, text), the rest is the value. Every reader gives a value
// or its default, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/data_controller_store.h"
#include "core/date_text.h"
#include "core/game_types.h"
#include "engine/store/key_value_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto& store = engine::KeyValueStore::current();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    constexpr const char* kKey = "value";
    int number = 0;
    std::memcpy(&number, text.data(), std::min(text.size(), sizeof number));
    float fraction = 0;
    std::memcpy(&fraction, text.data(), std::min(text.size(), sizeof fraction));
    switch (data[0] % 4) {
        case 0: store.setInt(kKey, number); break;
        case 1: store.setFloat(kKey, fraction); break;
        case 2: store.setBool(kKey, number != 0); break;
        default: store.setString(kKey, text);
    }
    profile::readInt(kKey, 1);
    profile::readFloat(kKey, 1.0f);
    profile::readIntInRange(kKey, 0, 0, 100);
    profile::readEnumByName(kKey, GameType::FreeRide);
    profile::readEnumByNumber(kKey, LevelType::Village);
    parseDateText(store.getString(kKey));
    parseIsoUtc(store.getString(kKey));
    store.deleteAll();
    return 0;
}
