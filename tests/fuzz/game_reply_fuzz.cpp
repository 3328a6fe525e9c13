// The online game reply on any text, as the server's answer to a game search or a rematch: the
// game record with the opponent's two recordings (base64), read record by record as a race
// replays them. A reply is read or refused with an exception, never a crash; every recorded
// event the game understands writes back to bytes that read as the same event.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "online/game_data.h"
#include "online/ingame_data.h"
#include "online/multiplayer_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<GameData> game;
    try {
        game = GameData::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // refused, as the connection logs it
    }
    if (!game || !game->MultiplayerData) return 0;
    MultiplayerData& recording = *game->MultiplayerData;
    recording.ResetIndexes();
    while (recording.HasPositionDataLeft()) recording.GetNextOppponentPosition();
    while (recording.HasIngameDataLeft()) {
        const auto event = recording.GetNextIngameData();
        if (!event) continue;  // a type this game does not know
        const IngameData::Bytes written = event->Serialize();
        const auto reread = IngameData::Deserialize(written);
        if (!reread || reread->DataType != event->DataType || reread->Serialize() != written) std::abort();
    }
    return 0;
}
