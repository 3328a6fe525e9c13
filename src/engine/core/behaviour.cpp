/*
 * Delivers the enable hooks when a behaviour is switched, and hands tasks and delayed calls to the
 * world with this behaviour as their owner, which is how they can later be stopped or queried
 * together.
 */
#include "engine/core/behaviour.h"

#include "engine/core/world.h"

namespace engine {

// An override that calls this base version sets the flag too, and so marks itself as having no
// update of its own.
void Behaviour::update() { noUpdate_ = true; }
void Behaviour::lateUpdate() { noLateUpdate_ = true; }

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Under an inactive object only the flag changes; Object::propagateActive delivers the hooks
    // once the object becomes active.
    if (!isActive()) return;
    if (on && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        enabledCalled_ = true;
        onEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

TaskHandle Behaviour::startTask(Task task) { return world().startTask(this, std::move(task)); }
void Behaviour::stopTask(const TaskHandle& handle) { world().stopTask(handle.id); }
void Behaviour::stopAllTasks() { world().stopTasksOf(this); }

long Behaviour::invoke(std::string name, float delay, std::function<void()> fn, bool realTime) {
    return world().invoke(this, std::move(name), delay, 0.0f, std::move(fn), realTime);
}
long Behaviour::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    // A rate of 0 is what invoke passes for a single call, so a tiny positive one keeps this
    // repeating.
    return world().invoke(this, std::move(name), delay, rate > 0 ? rate : 1e-6f, std::move(fn), false);
}
void Behaviour::cancelInvoke(std::string_view name) { world().cancelInvokes(this, name); }
void Behaviour::cancelInvoke(long id) { world().cancelInvoke(id); }
void Behaviour::cancelAllInvokes() { world().cancelInvokes(this, std::nullopt); }
bool Behaviour::isInvoking(std::string_view name) const { return world().isInvoking(this, name); }
bool Behaviour::isInvoking() const { return world().isInvoking(this, std::nullopt); }

}  // namespace engine
