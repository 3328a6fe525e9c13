// The layer's waits on the engine's tasks, the safe runner and the one-shot local listener.
#include <stdexcept>

#include <httplib.h>

#include "engine/log/log.h"
#include "services/core/app.h"
#include "services/core/ext_task.h"
#include "services/core/http_listener_task.h"
#include "services/services_fixture.h"

using Orvantis::ExtTask;

// Starts waits and other coroutines, steps the world by hand and checks in which frame their
// callbacks or following code have run. Nothing advances between the frames, so a flag read right
// after a call shows what happened inside that call. The listener test also involves a real HTTP
// client.
TEST_F(ServicesTest, WaitFramesEndsNoEarlierThanTheFramesAsked) {
    start();
    const long started = world->time().frameCount;
    long ended = -1;
    ASSERT_TRUE(ExtTask::Forget(ExtTask::WaitFrames(10, 1, [&] { ended = world->time().frameCount; })));
    frames(9);
    EXPECT_EQ(ended, -1);
    // Only the lower bound is exact: nothing may end within the first 9 frames, while these 5
    // leave room for the extra frames a resume may take.
    frames(5);
    ASSERT_NE(ended, -1);
    EXPECT_GE(ended, started + 10);
}

TEST_F(ServicesTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    start();
    bool game = false, real = false;
    world->time().timeScale = 0;
    ExtTask::Forget(ExtTask::WaitSeconds(2, false, [&] { game = true; }));
    ExtTask::Forget(ExtTask::WaitSeconds(2, true, [&] { real = true; }));
    // 2.2 seconds is about 132 frames of 1/60 s, enough to pass the 2-second wait with some
    // margin.
    run(2.2f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    world->time().timeScale = 1;
    // The game-time wait gained nothing while the scale was 0, so it needs its full 2 seconds now.
    run(2.2f);
    EXPECT_TRUE(game);
}

TEST_F(ServicesTest, AZeroWaitEndsAfterTheYieldNotInsideTheCall) {
    start();
    bool done = false;
    ExtTask::Forget(ExtTask::WaitSeconds(0, true, [&] { done = true; }));
    EXPECT_FALSE(done);
    frames(3);
    EXPECT_TRUE(done);
}

TEST_F(ServicesTest, TheGlobalSwitchAbandonsAWaitAndItsCaller) {
    start();
    bool after = false;
    // The flag is a parameter and not a capture: a coroutine keeps its parameters, but captures
    // live in the lambda object, which is gone at the end of this statement while the task still
    // runs.
    ExtTask::Forget([](bool& flag) -> engine::Task {
        // The condition is never true, so only the stop request below can end this wait.
        co_await ExtTask::WaitUntil([] { return false; });
        flag = true;
    }(after));
    frames(2);
    engine::LogCapture log;
    ExtTask::globalToken().request_stop();
    frames(10);
    EXPECT_FALSE(after) << "the caller does not go on after a cancelled wait";
    EXPECT_TRUE(log.contains("canceled")) << log.text();
}

TEST_F(ServicesTest, RunSafeLogsEveryInnerErrorAndEndsNormally) {
    start();
    engine::LogCapture log;
    bool after = false;
    ExtTask::Forget([](bool& flag) -> engine::Task {
        co_await ExtTask::RunSafe([]() -> engine::Task {
            co_await ExtTask::WaitFrames(1);
            try {
                throw std::runtime_error("inner one");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("outer two"));
            }
        }());
        flag = true;
    }(after));
    frames(10);  // each awaiting level resumes a frame after its child ends
    EXPECT_TRUE(after) << "RunSafe never passes the error on";
    // throw_with_nested wraps the first error inside the second, and each of the two gets its own
    // log entry.
    ASSERT_EQ(log.errors().size(), 2u) << log.text();
    EXPECT_TRUE(log.contains("outer two"));
    EXPECT_TRUE(log.contains("inner one"));
}

TEST_F(ServicesTest, TheLocalListenerHandsOverOneRequestsQueryAndStops) {
    start();
    constexpr int port = 18931;
    Orvantis::HttpListenerTask::Query got;
    bool called = false;
    Orvantis::App::ins->startTask(Orvantis::HttpListenerTask::ListenAsync(
        "http://127.0.0.1:" + std::to_string(port) + "/", [&](Orvantis::HttpListenerTask::Query q) {
            got = std::move(q);
            called = true;
        }));
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Get("/?a=1&b=2");
    // The listener may not be accepting connections yet, so a failed request is repeated, up to
    // 200 times with 5 ms between. Get blocks this thread and no frame runs meanwhile, so the
    // reply cannot depend on one.
    for (int attempt = 0; attempt < 200 && !reply; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        reply = client.Get("/?a=1&b=2");
    }
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "You can safely close this window now.");
    EXPECT_EQ(reply->get_header_value("Content-Type"), "text/plain");
    // The reply can reach the client before the query reaches the callback, so frames go on until
    // it does.
    for (int i = 0; i < 100 && !called; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(got, (Orvantis::HttpListenerTask::Query{{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(client.Get("/?c=3")) << "the listener serves one request";
}
