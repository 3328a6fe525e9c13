#pragma once
// Awaitable waits of the services layer on the engine's tasks, all resumed on the main thread:
//   co_await ExtTask::WaitFrames(10, 1);
//   co_await ExtTask::WaitSeconds(2, true);   // real time
// Every wait checks the one global cancel switch; a cancelled wait fails with OperationCanceled.
// A wait that nobody awaits is started on the layer's root object with Forget.
#include <exception>
#include <functional>
#include <stdexcept>
#include <stop_token>

#include "engine/core/task.h"

namespace Orvantis {

struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("the operation was canceled") {}
};

struct ExtTask {
    using Call = std::function<void()>;

    // Nothing in the game cancels it: a single switch to abandon every wait.
    static std::stop_source& globalToken();

    static engine::Task WaitUntil(std::function<bool()> predicate, int sleep = 1, Call call = {});
    static engine::Task WaitFrames(int frame, int sleep = 1, Call call = {});
    static engine::Task WaitFrame(int frame, int sleep = 1, Call call = {}) {
        return WaitFrames(frame, sleep, std::move(call));
    }
    // Real time when unscaled, else game time (which stands still at time scale 0).
    static engine::Task WaitSeconds(float delaySeconds, bool unscaled = false, Call call = {});
    static engine::Task WaitForSeconds(float delaySeconds, bool unscaled = false, Call call = {}) {
        return WaitSeconds(delaySeconds, unscaled, std::move(call));
    }

    // Ends when the task ends; its errors are logged, never passed on.
    static engine::Task RunSafe(engine::Task task);
    // Logs the error and each error nested in it, one entry each.
    static void HandleErrors(const std::exception_ptr& error);

    // Starts a task nobody awaits on the layer's root object (which ends it when destroyed),
    // creating the root first when an earlier start-up hook asks: the hooks run in no set order.
    // False, logged, when there is no world to hold the root.
    static bool Forget(engine::Task task);
    static bool Skip(engine::Task task) { return Forget(std::move(task)); }

    static void resetProcessState();  // tests: a fresh, uncancelled switch
};

}  // namespace Orvantis
