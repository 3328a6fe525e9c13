/*
 * Runs the requests of online racing: the search, the rematch and the upload of a finished run.
 * Each is a coroutine that fills a form, posts it and waits. The first two parse the reply into
 * the class-wide GameData, from which the upload later takes its ids. findGame reports through the
 * GameReady and GameNotFound events, RematchOpponent through its callback.
 */
#include "online/multiplayer_connection.h"

#include <chrono>
#include <spdlog/fmt/fmt.h>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "online/base64.h"

namespace {

using Fields = engine::Http::Fields;
// Goes with all three requests, while kGameVersion goes with the upload alone.
constexpr int kMultiplayerVersion = 3;
constexpr int kGameVersion = 46;
// The requests have no deadline of their own; this only keeps a dead server from holding a
// search open for ever.
constexpr std::chrono::seconds kRequestTimeout{120};

std::shared_ptr<engine::HttpRequest> post(const char* path, const Fields& fields) {
    return engine::Http::instance().postForm(engine::Settings::current().serverUrl + path, fields, kRequestTimeout);
}

// Who asks: the user id with the pass the server issued to it, so no one acts as another player.
void addPlayer(Fields& fields) {
    auto* data = DataController::instance();
    fields.emplace_back("user_id", std::to_string(data ? data->user_id() : 0));
    fields.emplace_back("pass", data ? data->pass() : std::string());
}

int userLevel() {
    auto* data = DataController::instance();
    return data ? data->playerLevel() : 0;
}

}  // namespace

void MultiplayerConnection::awake() {
    // A second connection gives way to the first, so Instance keeps pointing at the same object.
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
    registered_ = true;
    object().keepAcrossLoads();
}

void MultiplayerConnection::onDestroy() {
    // A duplicate destroyed by awake must not clear the pointer to the surviving connection.
    if (Instance == this) Instance = nullptr;
}

std::optional<MultiPlayerCarData> MultiplayerConnection::OpponentCarData() {
    if (!GameData) return std::nullopt;
    return GameData->Opponent.CarData;
}

void MultiplayerConnection::FindRandomOpponent() { FindGameCoroutine = startTask(findGame()); }

void MultiplayerConnection::CancelFindRandomOpponent() {
    if (!FindGameCoroutine) return;
    stopTask(*FindGameCoroutine);
    FindGameCoroutine.reset();
    // A stopped task does not reach its own last line, so the flag is cleared here.
    isSearching = false;
}

engine::Task MultiplayerConnection::findGame() {
    isSearching = true;
    // Copied, so that the wait and the bet belong to the room asked for even if another one is
    // selected meanwhile.
    const MultiPlayerGameType room = SelectedRoomType;
    Fields fields;
    addPlayer(fields);
    fields.emplace_back("user_level", std::to_string(userLevel()));
    fields.emplace_back("room_id", std::to_string(room.RoomID));
    fields.emplace_back("car_data", CarData.toJson());
    fields.emplace_back("multiplayer_version", std::to_string(kMultiplayerVersion));
    auto request = co_await engine::untilDone(post("/cmd/findgame", fields));
    // The result is held back after the reply has arrived: for room 2 by 3 to 5 seconds.
    co_await engine::seconds(engine::Random::range(1.0f, 3.0f) + static_cast<float>(room.RoomID));

    const engine::HttpReply& reply = request->reply();
    isConnected = reply.error.empty();
    // Inside the class the bare name GameData is the static member, so the type is written
    // ::GameData.
    std::optional<::GameData> found;
    bool failed = !reply.ok();
    if (!failed) {
        try {
            found = ::GameData::parse(reply.text);
        } catch (const std::exception& e) {
            spdlog::error("find game: unreadable reply: {}", e.what());
        }
        // parse can also return nothing without throwing, which counts as not found.
        failed = !found;
    }
    if (failed) {
        if (GameNotFound.count() > 0) GameNotFound.raise();
    } else {
        // A failed search does not get here and leaves the former GameData in place.
        GameData = std::move(found);
        IsRematchRequested = false;
        if (GameData->MultiplayerData) GameData->MultiplayerData->ResetIndexes();
        // The bet is taken only if someone listens for the game, and before the listeners run.
        if (GameReady.count() > 0) {
            if (auto* data = DataController::instance()) data->AddCoins(-room.Bet, "MULTIPLAYERBET");
            GameReady.raise(*GameData);
        }
    }
    isSearching = false;
}

engine::Task MultiplayerConnection::RematchOpponent(RematchResultDelegate rematchResult) {
    // One rematch per game: a failed request leaves the flag set, so the next call is refused at
    // once until the flag is cleared, as a successful search does.
    if (IsRematchRequested || !GameData) {
        rematchResult(false, nullptr);
        co_return;
    }
    IsRematchRequested = true;
    co_await engine::seconds(engine::Random::range(2.0f, 5.0f));
    // A copy, because the picture of the old game is still needed when GameData is about to be
    // replaced.
    const ::GameData previous = *GameData;
    const auto opponentCar = OpponentCarData();
    Fields fields;
    addPlayer(fields);
    fields.emplace_back("game_id", std::to_string(previous.GameID));
    fields.emplace_back("room_id", std::to_string(previous.RoomID));
    fields.emplace_back("car_data", CarData.toJson());
    fields.emplace_back("opponent_id", nlohmann::json(previous.Opponent.UserID).dump());
    fields.emplace_back("opponent_car", opponentCar ? opponentCar->toJson() : "null");
    fields.emplace_back("type", "rematch");
    fields.emplace_back("multiplayer_version", std::to_string(kMultiplayerVersion));
    auto request = co_await engine::untilDone(post("/cmd/findgame", fields));
    std::optional<::GameData> found;
    if (request->reply().ok()) {
        try {
            found = ::GameData::parse(request->reply().text);
        } catch (const std::exception& e) {
            spdlog::error("rematch: unreadable reply: {}", e.what());
        }
    }
    if (!found) {
        rematchResult(false, nullptr);
        co_return;
    }
    IsRematchRequested = false;
    // Carries the opponent's picture over to the new record; without one the new record keeps what
    // parse gave it.
    if (previous.Opponent.PictureTexture) found->Opponent.PictureTexture = previous.Opponent.PictureTexture;
    GameData = std::move(found);
    if (GameData->MultiplayerData) GameData->MultiplayerData->ResetIndexes();
    // The pointer leads into the class-wide GameData and holds only until that is replaced or
    // reset.
    rematchResult(true, &*GameData);
}

void MultiplayerConnection::SaveGame(std::optional<Bytes> carPositions, std::optional<Bytes> ingameData, bool didWin,
                                     bool didFinish) {
    startTask(saveGame(std::move(carPositions), std::move(ingameData), didWin, didFinish));
}

engine::Task MultiplayerConnection::saveGame(std::optional<Bytes> carPositions, std::optional<Bytes> ingameData,
                                             bool didWin, bool didFinish) {
    // The whole form is built before the wait, so a game found during the upload cannot change it.
    // The reply is not read.
    const Fields fields = saveGameFields(carPositions, ingameData, didWin, didFinish);
    co_await engine::untilDone(post("/cmd/savegame", fields));
}

Fields MultiplayerConnection::saveGameFields(const std::optional<Bytes>& carPositions,
                                             const std::optional<Bytes>& ingameData, bool didWin, bool didFinish) {
    const ::GameData game = GameData.value_or(::GameData{});
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    Fields fields;
    addPlayer(fields);
    fields.emplace_back("user_level", std::to_string(userLevel()));
    fields.emplace_back("version", std::to_string(kGameVersion));
    fields.emplace_back("multiplayer_version", std::to_string(kMultiplayerVersion));
    fields.emplace_back("game_id", std::to_string(game.GameID));
    fields.emplace_back("room_id", std::to_string(game.RoomID));
    fields.emplace_back("seed", std::to_string(game.Seed));
    // fmt gives the shortest text that reads back to the same value, 1.5 where std::to_string
    // would give 1.500000.
    fields.emplace_back("speed", fmt::format("{}", game.Speed));
    fields.emplace_back("is_P1", flag(game.IsPlayer1));
    fields.emplace_back("did_win", flag(didWin));
    fields.emplace_back("did_finish", flag(didFinish));
    fields.emplace_back("car_data", CarData.toJson());
    // A missing recording leaves its key out of the form; an empty one still sends the key.
    if (carPositions) fields.emplace_back("car_positions", online::base64Encode(*carPositions));
    if (ingameData) fields.emplace_back("ingame_data", online::base64Encode(*ingameData));
    return fields;
}

void MultiplayerConnection::resetClassState() {
    Instance = nullptr;
    CarData = {};
    GameData.reset();
    SelectedRoomType = {};
    FindGameCoroutine.reset();
    SelfCarPicture.reset();
    OpponentCarPicture.reset();
    IsRematchRequested = false;
    isSearching = false;
    isConnected = false;
}
