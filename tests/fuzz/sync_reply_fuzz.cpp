// The game server's synchronisation reply on any text, and the cached settings the profile keeps
// from it: read into the reply's record or refused with an exception, never a crash. Settings
// that were read are cached as JSON, and that cache reads back as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/synced_data.h"

namespace {
// The cache's round trip: what the game writes under "settings" reads as what it wrote.
void cachedReadsBack(const SyncedData& settings) {
    const std::string cached = settings.toJson();
    try {
        if (SyncedData::fromJson(cached).toJson() != cached) std::abort();
    } catch (const std::exception&) {
        std::abort();  // the game's own cache refused
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // As the reply: parsed, an object, read field by field.
    std::optional<SyncedData> replied;
    try {
        const auto json = nlohmann::json::parse(text);
        if (json.is_object()) {
            SyncData reply;
            json_record::read(json, reply);
            replied = std::move(reply.settings);
        }
    } catch (const std::exception&) {
        // refused, as the sync logs it
    }
    if (replied) cachedReadsBack(*replied);
    // As the cached copy in the profile.
    std::optional<SyncedData> cached;
    try {
        cached = SyncedData::fromJson(text);
    } catch (const std::exception&) {
        // refused, as the settings' start logs it
    }
    if (cached) cachedReadsBack(*cached);
    return 0;
}
