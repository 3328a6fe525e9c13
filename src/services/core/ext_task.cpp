/*
 * Builds the timed waits on one polling loop, WaitUntil, which tests a condition, sleeps and tests
 * again, checking the global cancel switch along the way. WaitFrames and WaitSeconds work out an
 * end point and pass a condition for it to that loop. Forget wraps a task in RunSafe and starts it
 * on App's root object, so an error in it, cancellation included, ends in the log.
 */
#include "services/core/ext_task.h"

#include <spdlog/spdlog.h>

#include "engine/core/world.h"
#include "services/core/app.h"

namespace Orvantis {
namespace {

bool cancelled() { return ExtTask::globalToken().stop_requested(); }
void throwIfCancelled() {
    if (cancelled()) throw OperationCanceled();
}
// Unscaled time, so the sleep between tests also passes while game time stands still.
double realNow() { return engine::World::current().time().unscaledTime; }

// Let the current step finish; resume on a later frame.
engine::Wait yieldOnce() { return engine::nextFrame(); }

void logNested(const std::exception& e) {
    spdlog::error("task failed: {}", e.what());
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        logNested(inner);
    } catch (...) {
        spdlog::error("task failed: unknown error");
    }
}

}  // namespace

std::stop_source& ExtTask::globalToken() {
    static std::stop_source token;
    return token;
}

// Waits under way follow the new switch too, because cancelled() asks globalToken() afresh at each
// check.
void ExtTask::resetProcessState() { globalToken() = std::stop_source(); }

engine::Task ExtTask::WaitUntil(std::function<bool()> predicate, int sleep, Call call) {
    throwIfCancelled();
    // A condition that already holds ends the wait without a sleep; sleep is in milliseconds.
    while (!predicate()) {
        // The sleep between tests; the cancel switch cuts it short.
        const double due = realNow() + sleep / 1000.0;
        co_await engine::waitUntil([due] { return cancelled() || realNow() >= due; });
        throwIfCancelled();
    }
    // The predicate may itself request a stop, so the switch is checked once more before call
    // runs.
    throwIfCancelled();
    if (call) call();
}

engine::Task ExtTask::WaitFrames(int frame, int sleep, Call call) {
    co_await yieldOnce();
    // Counted after the first yield: if the count then reads 101 and frame is 10, endFrame is 110
    // and the wait ends at the first test that sees 111 or more.
    const long endFrame = engine::World::current().time().frameCount + frame - 1;
    co_await WaitUntil([endFrame] { return engine::World::current().time().frameCount > endFrame; }, sleep);
    if (call) call();
}

engine::Task ExtTask::WaitSeconds(float delaySeconds, bool unscaled, Call call) {
    co_await yieldOnce();
    const auto clock = [unscaled] {
        const engine::Time& t = engine::World::current().time();
        return unscaled ? t.unscaledTime : t.time;
    };
    const double endTime = clock() + delaySeconds;
    co_await WaitUntil([clock, endTime] { return clock() > endTime; }, 1);
    if (call) call();
}

engine::Task ExtTask::RunSafe(engine::Task task) {
    try {
        co_await std::move(task);
    } catch (...) {
        HandleErrors(std::current_exception());
    }
}

void ExtTask::HandleErrors(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logNested(e);
    } catch (...) {
        spdlog::error("task failed: unknown error");
    }
}

bool ExtTask::Forget(engine::Task task) {
    if (!App::ins) App::Init();
    if (!App::ins) {
        spdlog::warn("Orvantis: no root object to run a task on");
        return false;
    }
    App::ins->startTask(RunSafe(std::move(task)));
    return true;
}

}  // namespace Orvantis
