/*
 * Supplies the conditions tasks wait on and the steps by which a parent task awaits a child. The
 * clock waits fix their end time or frame when they are called, then compare it with the current
 * World's clocks, so a World must exist.
 */
#include "engine/core/task.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/world.h"

namespace engine {

void TaskPromise::unhandled_exception() noexcept {
    if (error) {
        *error = std::current_exception();
        *finished = true;
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("task ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("task ended by an unknown exception");
    }
    *finished = true;
}

bool Task::ChildAwaiter::await_suspend(std::coroutine_handle<TaskPromise> parent) {
    auto finished = child.promise().finished;
    error = std::make_shared<std::exception_ptr>();
    // Set before the child starts: it runs at once and may throw before its first wait.
    child.promise().error = error;
    World::current().startChildTask(parent, Task(child));
    // The child ended within its first run, so the parent goes on without suspending.
    if (*finished) return false;
    // The flag is shared, so it can still be read after the child's frame is destroyed.
    parent.promise().ready = [finished] { return *finished; };
    parent.promise().phase = WakePhase::Update;
    return true;
}

Wait seconds(float s) {
    const double end = World::current().time().time + s;
    return Wait{[end] { return World::current().time().time >= end; }};
}

Wait realSeconds(float s) {
    const double end = World::current().time().unscaledTime + s;
    return Wait{[end] { return World::current().time().unscaledTime >= end; }};
}

Wait nextFrame() {
    const long frame = World::current().time().frameCount;
    return Wait{[frame] { return World::current().time().frameCount > frame; }};
}

Wait endOfFrame() { return Wait{nullptr, WakePhase::EndOfFrame}; }

Wait waitUntil(std::function<bool()> condition) { return Wait{std::move(condition)}; }

}  // namespace engine
