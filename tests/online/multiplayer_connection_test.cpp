/*
 * Runs the search for an opponent, the rematch and the result upload fields against a local HTTP
 * server. A test starts with a registered player who owns 1000 coins and a room with a bet of 300,
 * then steps frames until a reply has been handled. The search state, the found game and the
 * rematch flag are static members of MultiplayerConnection, so they are reset before and after a
 * test. Coins and event counts show whether the bet was taken, and when.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/data_controller.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/store/key_value_store.h"
#include "online/multiplayer_connection.h"
#include "support/local_server.h"

namespace {

using namespace std::chrono_literals;

class Connection : public ::testing::Test {
protected:
    // One server serves the whole suite. Tests that need a failing server change the URL in the
    // settings and leave this one running.
    static void SetUpTestSuite() { server_ = std::make_unique<test::LocalServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    // The order matters: the URL and the in-memory store are in place before the components are
    // created, and the player is registered before a search can start, because registerPlayer
    // needs both the poller and data.
    void SetUp() override {
        previousUrl_ = engine::Settings::current().serverUrl;
        engine::Settings::current().serverUrl = server_->baseUrl();
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        MultiplayerConnection::resetClassState();
        // HTTP replies are taken in from the frame loop, so runUntil can wait for them simply by
        // running frames.
        world.addPoller([] { engine::Http::instance().poll(); });
        data = &world.createObject("DataController")->addComponent<DataController>();
        data->setCoins(1000);
        registerPlayer();
        connection = &world.createObject("MultiplayerConnection")->addComponent<MultiplayerConnection>();
        MultiplayerConnection::SelectedRoomType.RoomID = 0;
        MultiplayerConnection::SelectedRoomType.Bet = 300;
        ready = MultiplayerConnection::GameReady.subscribe([this](const GameData&) {
            ++readyCount;
            // The balance is copied at the moment of the event, which lets a test tell a bet taken
            // before GameReady from one taken after it. The initial -1 means the event never came.
            coinsAtReady = data->coins();
        });
        notFound = MultiplayerConnection::GameNotFound.subscribe([this] { ++notFoundCount; });
    }
    // Settings outlive the fixture, so the previous server URL is put back for whatever test runs
    // next.
    void TearDown() override {
        engine::Settings::current().serverUrl = previousUrl_;
        MultiplayerConnection::resetClassState();
    }

    // The server answers only a player it knows: the first sync makes one.
    void registerPlayer() {
        // User id 0 asks for a new player; the id and pass in the reply are stored as the identity
        // for later requests.
        auto request = engine::Http::instance().postForm(server_->baseUrl() + "/cmd/sync", {{"user_id", "0"}}, 5s);
        runUntil([&] { return request->done(); });
        const auto reply = nlohmann::json::parse(request->reply().text);
        data->setUser_id(reply.at("userID").get<int>());
        data->setPass(reply.at("pass").get<std::string>());
    }

    // Frames with real pauses, so replies arrive, until the condition holds (guarded).
    void runUntil(const std::function<bool()>& condition) {
        // The guard is 20 s of real time and ends the loop without failing, so callers check the
        // outcome themselves. A frame advances the world by 0.05 s but pauses for only about 1 ms,
        // so game time runs well ahead of the clock.
        const auto guard = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < guard) {
            world.frame(0.05f);
            std::this_thread::sleep_for(1ms);
        }
    }

    static inline std::unique_ptr<test::LocalServer> server_;
    std::string previousUrl_;
    engine::World world;
    DataController* data = nullptr;
    MultiplayerConnection* connection = nullptr;
    engine::Subscription ready, notFound;
    int readyCount = 0, notFoundCount = 0, coinsAtReady = -1;
};

// The handler must already see 1000 - 300 = 700 coins.
TEST_F(Connection, AFoundGameTakesTheBetBeforeGameReady) {
    connection->FindRandomOpponent();
    EXPECT_TRUE(MultiplayerConnection::isSearching);
    runUntil([] { return !MultiplayerConnection::isSearching; });
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(notFoundCount, 0);
    EXPECT_EQ(coinsAtReady, 700);
    EXPECT_TRUE(MultiplayerConnection::GameData.has_value());
    // The search waits at least a second after the reply.
    EXPECT_GE(world.time().time, 1.0);
}

// Refused connection, unreadable body and error status all end alike: one GameNotFound, no game
// and an untouched balance. Only the unreadable body is logged as a parse error.
TEST_F(Connection, FailedSearchesTellNotFoundOnceAndTakeNothing) {
    struct Case {
        const char* name;
        std::string url;
        bool logsParseError;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:1", false},
        {"not json", server_->baseUrl() + "/test/garbage?to=", true},
        {"server error", server_->baseUrl() + "/test/status/500?to=", false},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        engine::Settings::current().serverUrl = c.url;
        // The subscription lives through all three cases, so the count starts again for each.
        // readyCount is not reset because it must stay 0 throughout.
        notFoundCount = 0;
        connection->FindRandomOpponent();
        runUntil([] { return !MultiplayerConnection::isSearching; });
        EXPECT_EQ(notFoundCount, 1) << c.name;
        EXPECT_EQ(readyCount, 0) << c.name;
        EXPECT_EQ(data->coins(), 1000) << c.name;
        EXPECT_FALSE(MultiplayerConnection::GameData) << c.name;
        EXPECT_EQ(log.contains("unreadable reply"), c.logsParseError) << c.name;
    }
}

// The pauses give the reply real time to arrive while the search is still waiting. After the
// cancel, 400 more steps let a wait that was left running finish, which would show up as an event
// or a lost bet.
TEST_F(Connection, ACancelDuringTheWaitEndsTheSearchSilently) {
    connection->FindRandomOpponent();
    for (int i = 0; i < 30; ++i) {
        world.frame(engine::Time::fixedStep);
        std::this_thread::sleep_for(2ms);
    }
    connection->CancelFindRandomOpponent();
    EXPECT_FALSE(MultiplayerConnection::isSearching);
    EXPECT_FALSE(MultiplayerConnection::FindGameCoroutine);
    for (int i = 0; i < 400; ++i) world.frame(engine::Time::fixedStep);
    EXPECT_EQ(readyCount + notFoundCount, 0);
    EXPECT_EQ(data->coins(), 1000);
}

TEST_F(Connection, ASecondRematchWhileOnePendsFailsAtOnce) {
    MultiplayerConnection::GameData = GameData{};
    MultiplayerConnection::IsRematchRequested = true;
    // Empty means the callback has not run, which differs from a callback that reported failure. A
    // single frame must be enough here, as no request has to be awaited.
    std::optional<bool> result;
    connection->startTask(
        MultiplayerConnection::RematchOpponent([&](bool ok, const GameData* game) { result = ok && game; }));
    world.frame(engine::Time::fixedStep);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

// The reply replaces GameData, but the picture must be carried over from the old game: comparing
// the shared pointers proves it is the same object and not a new one. Unlike a search, this leaves
// the coins alone.
TEST_F(Connection, ARematchReplyBecomesTheGameAndKeepsTheOpponentPicture) {
    GameData previous;
    previous.GameID = 12;
    previous.Opponent.PictureTexture = std::make_shared<Picture>();
    MultiplayerConnection::GameData = previous;
    std::optional<bool> result;
    connection->startTask(
        MultiplayerConnection::RematchOpponent([&](bool ok, const GameData* game) { result = ok && game; }));
    runUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_FALSE(MultiplayerConnection::IsRematchRequested);
    EXPECT_EQ(MultiplayerConnection::GameData->Opponent.PictureTexture, previous.Opponent.PictureTexture);
    EXPECT_EQ(data->coins(), 1000);
}

// A missing recording leaves its key out, while an empty one keeps the key with an empty value.
// Bytes 1, 2, 3 become "AQID" in base64. The order of fields is checked on the returned list,
// because the map sorts by key.
TEST_F(Connection, AnEarlyLeaveUploadsALostResultWithoutRecordings) {
    const auto early = MultiplayerConnection::saveGameFields(std::nullopt, std::nullopt, false, false);
    std::map<std::string, std::string> fields(early.begin(), early.end());
    EXPECT_EQ(fields.at("did_win"), "0");
    EXPECT_EQ(fields.at("did_finish"), "0");
    EXPECT_FALSE(fields.contains("car_positions"));
    EXPECT_FALSE(fields.contains("ingame_data"));
    EXPECT_EQ(early.front().first, "user_id");

    const auto finished = MultiplayerConnection::saveGameFields(std::vector<std::uint8_t>{1, 2, 3},
                                                                std::vector<std::uint8_t>{}, true, true);
    std::map<std::string, std::string> withRecordings(finished.begin(), finished.end());
    EXPECT_EQ(withRecordings.at("car_positions"), "AQID");
    EXPECT_EQ(withRecordings.at("ingame_data"), "");
    EXPECT_EQ(withRecordings.at("did_win"), "1");
}

}  // namespace
