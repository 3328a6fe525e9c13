#pragma once
// The client side of online racing: find an opponent in a room, ask for a rematch, upload the
// finished run. Races are asynchronous; nearly all state is class-wide for the screens to read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/picture.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "online/game_data.h"
#include "online/multi_player_car_data.h"
#include "online/multi_player_game_type.h"

class MultiplayerConnection : public engine::Behaviour {
public:
    using Bytes = std::vector<std::uint8_t>;
    using RematchResultDelegate = std::function<void(bool isSuccess, const ::GameData* gameData)>;

    static inline MultiplayerConnection* Instance = nullptr;
    static inline MultiPlayerCarData CarData;          // the player's bike, set by the garage
    static inline std::optional<::GameData> GameData;  // the game being raced
    static inline MultiPlayerGameType SelectedRoomType;
    static inline std::optional<engine::TaskHandle> FindGameCoroutine;
    static inline std::shared_ptr<Picture> SelfCarPicture;
    static inline std::shared_ptr<Picture> OpponentCarPicture;
    static inline bool IsRematchRequested = false;
    static inline bool isSearching = false;
    static inline bool isConnected = false;

    static inline engine::Event<const ::GameData&> GameReady;
    static inline engine::Event<> GameNotFound;
    static inline engine::Event<> MultiPlayerSettingsReceived;  // never raised

    static std::optional<MultiPlayerCarData> OpponentCarData();

    void FindRandomOpponent();
    void CancelFindRandomOpponent();
    // The caller starts the task on its own object and may stop it (then clear IsRematchRequested).
    static engine::Task RematchOpponent(RematchResultDelegate rematchResult);
    // Fire and forget; runs on the kept connection so it outlives the scene change.
    void SaveGame(std::optional<Bytes> carPositions, std::optional<Bytes> ingameData, bool didWin, bool didFinish);

    // The upload's form, in the server's field order.
    static std::vector<std::pair<std::string, std::string>> saveGameFields(const std::optional<Bytes>& carPositions,
                                                                           const std::optional<Bytes>& ingameData,
                                                                           bool didWin, bool didFinish);

    void awake() override;
    void onDestroy() override;

    static void resetClassState();

private:
    engine::Task findGame();
    static engine::Task saveGame(std::optional<Bytes> carPositions, std::optional<Bytes> ingameData, bool didWin,
                                 bool didFinish);
    bool registered_ = false;
};
