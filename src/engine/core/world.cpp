/*
 * Owns the object tree and drives it frame by frame. frame() advances the clock, runs start and
 * update hooks, tasks and delayed calls, then the late hooks, drawing and end-of-frame tasks;
 * destroys and a requested scene come last. Destroying, stopping a task and cancelling a call only
 * set flags at first, and later sweeps free the entries, so hooks may do these things while lists
 * are being walked. Components and behaviours are also listed by raw pointer, which eraseObject()
 * must remove before their object is freed.
 */
#include "engine/core/world.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <ranges>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/frame_timings.h"
#include "engine/core/load_hooks.h"
#include "engine/core/scenes.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

// Worlds nest: the newest is current and its destructor puts the previous one back, so they must
// be destroyed in reverse order of creation.
World::World() : previous_(g_current) { g_current = this; }

World::~World() {
    // Tear down like a quit: every object gets its destroy hooks, tasks die first.
    // NOLINTNEXTLINE(modernize-loop-convert): std::views::reverse does not build with Clang 14 and libstdc++ 12
    for (auto t = tasks_.rbegin(); t != tasks_.rend(); ++t)
        if (t->handle) t->handle.destroy();
    tasks_.clear();
    invokes_.clear();
    // Looks at roots_ afresh each time, so a root created by a destroy hook is torn down as well.
    while (!roots_.empty()) {
        Object* o = roots_.back().get();
        teardown(o);
        eraseObject(o);
    }
    // Restored last, so that the hooks above can still use World::current().
    g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no engine world");
    return *g_current;
}
bool World::exists() { return g_current != nullptr; }

Object* World::createObject(std::string name, Object* parent, bool active) {
    auto obj = std::make_unique<Object>(*this, std::move(name), parent);
    obj->active_ = active;
    Object* raw = obj.get();
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    return raw;
}

// Compares the update group first and the creation order only within the same group.
bool World::updatesBefore(const Behaviour* a, const Behaviour* b) {
    return std::pair(a->updateGroup_, a->order_) < std::pair(b->updateGroup_, b->order_);
}

// The component must be fully constructed: during a base constructor, dynamic_cast and typeid
// would not yet see its final type.
void World::registerComponent(Component* c) {
    c->order_ = nextOrder_++;
    components_.push_back(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->updateGroup_ = updateOrder_.groupOf(typeid(*b));
        // The newcomer has the highest order_, so it lands at the end of its group: with groups 0,
        // 0, 1 in the list, a new behaviour of group 0 goes in third place.
        behaviours_.insert(std::upper_bound(behaviours_.begin(), behaviours_.end(), b, updatesBefore), b);
    }
}

void World::setUpdateOrder(UpdateOrder order) {
    updateOrder_ = std::move(order);
    for (Behaviour* b : behaviours_) b->updateGroup_ = updateOrder_.groupOf(typeid(*b));
    std::ranges::sort(behaviours_, updatesBefore);
}

// Flags the whole subtree at once, so hooks and find() skip it from now on, but leaves the destroy
// hooks and the freeing to destroyPending(). A second call for the same object, or for a child
// already flagged, does nothing.
void World::destroy(Object* object) {
    if (!object || object->destroyed_) return;
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    pendingDestroy_.push_back(object);
}

// For "a/b/c" the root must be named "a" and is then asked for "b/c". Several roots may share a
// name: one that lacks the rest of the path is passed over for the next.
Object* World::find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->destroyed_ || r->name != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Object* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

// Only records the request, which frame() carries out at its end. A later request in the same
// frame replaces an earlier one.
void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
    // Restarted when asked for, not when built, though the scene ending this frame then reads 0:
    // a headless --run asks before its first step, and its seeded rides are what they are from
    // this clock (restarted at the build, the first career race is lost instead of won).
    time_.sceneTime = 0;
}

// Frees the old scene's objects before it returns, so it must not be called from a hook while
// frame() is still walking its list of behaviours.
void World::loadSceneNow(const std::string& name) { buildScene(name); }

void World::buildScene(const std::string& name) {
    const Scenes::Builder* builder = Scenes::find(name);
    // Checked before anything is destroyed: an unknown name leaves the present scene running.
    if (!builder) {
        spdlog::error("no scene named '{}'", name);
        return;
    }
    for (auto& r : roots_)
        if (!r->kept_) destroy(r.get());
    // The old scene's destroy hooks finish before the builder creates the new objects.
    destroyPending();
    const bool first = sceneName_.empty();
    if (first) LoadHooks::run(LoadPhase::BeforeFirstScene);
    sceneName_ = name;
    (*builder)(*this);
    if (first) LoadHooks::run(LoadPhase::AfterFirstScene);
    spdlog::info("scene {} loaded", sceneName_);
    sceneLoaded.raise(sceneName_);
}

void World::frame(float realDelta, bool drawn) {
    drawn_ = drawn;
    time_.advance(realDelta);
    for (auto& poll : pollers_) poll();

    // Snapshot: behaviours created this frame start next frame.
    const std::vector<Behaviour*> live = behaviours_;

    for (Behaviour* b : live) {
        // A behaviour that is inactive now is not marked as started, so it gets its start() in the
        // first later frame that finds it active.
        if (b->started_ || b->object_->destroyed_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->start();
    }
    // Every start() of this frame has run before the first update().
    walk(live, &Behaviour::update, &Behaviour::noUpdate_);
    {
        const FrameTimings::Scope timed("tasks and delayed calls");
        runTasks(WakePhase::Update);
        runInvokes();
    }
    walk(live, &Behaviour::lateUpdate, &Behaviour::noLateUpdate_);
    // Undrawn frames skip just this call; the end-of-frame tasks below still run.
    if (drawn_ && draw_) draw_();
    runTasks(WakePhase::EndOfFrame);
    const FrameTimings::Scope timed("destroys and scene loads");
    destroyPending();
    if (pendingScene_) {
        // The request is cleared before the build, so a loadScene() made by the builder itself is
        // kept for the next frame.
        const std::string name = *std::exchange(pendingScene_, std::nullopt);
        buildScene(name);  // its clock started when it was asked for
    }
}

void World::walk(const std::vector<Behaviour*>& live, void (Behaviour::*hook)(), bool Behaviour::*none) {
    // Asked right before each hook, so a behaviour that an earlier one disabled or destroyed in
    // this pass is skipped.
    const auto runs = [none](const Behaviour* b) {
        return !(b->*none) && b->started_ && !b->object_->destroyed_ && b->isActiveAndEnabled();
    };
    FrameTimings& timings = FrameTimings::current();
    if (!timings.enabled()) {
        for (Behaviour* b : live)
            if (runs(b)) (b->*hook)();
        return;
    }
    // Timed by update group: the clock is read only where one group gives way to the next.
    int group = -1;
    FrameTimings::Mark since;
    for (Behaviour* b : live) {
        if (b->updateGroup_ != group) {
            since = group >= 0 ? timings.addSince(updateOrder_.name(group), since) : timings.mark();
            group = b->updateGroup_;
        }
        if (runs(b)) (b->*hook)();
    }
    // The loop books a group's time only when the next one begins, so the last group is booked
    // here.
    if (group >= 0) timings.addSince(updateOrder_.name(group), since);
}

void World::applicationPause(bool paused) {
    // Walks a copy, as a hook may create behaviours and so change the list. Disabled behaviours
    // are told too, once they have awoken.
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b->awoken_ && !b->object_->destroyed_) b->onApplicationPause(paused);
}

void World::applicationFocus(bool focused) {
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b->awoken_ && !b->object_->destroyed_) b->onApplicationFocus(focused);
}

void World::quit() {
    if (quitRequested_) return;
    // Set before the hooks run, so a hook that calls quit() again does not start a second round.
    quitRequested_ = true;
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b->awoken_ && !b->object_->destroyed_) b->onApplicationQuit();
}

TaskHandle World::startTask(Behaviour* owner, Task task) { return startTask(owner, std::move(task), 0); }

// The child takes over its parent's owner, so stopTasksOf() reaches both, and the parent's id, by
// which cancelOrphans() finds it.
TaskHandle World::startChildTask(Task::Handle parent, Task child) {
    long parentId = 0;
    for (const auto& t : tasks_)
        if (t.handle == parent) parentId = t.id;
    return startTask(parent.promise().owner, std::move(child), parentId);
}

TaskHandle World::startTask(Behaviour* owner, Task task, long parent) {
    Task::Handle h = task.release();
    if (!h) return {};
    h.promise().owner = owner;
    const long id = ++nextTaskId_;
    auto finished = h.promise().finished;
    // Listed before it is resumed: a child started during that first run must find its parent here
    // and be placed after it.
    tasks_.push_back(TaskEntry{id, owner, h, false, parent});
    h.resume();  // runs to its first wait, as a started task does
    if (h.done()) {
        // Searched again by id, because the first run may have started other tasks and moved the
        // vector.
        for (auto& t : tasks_)
            if (t.id == id) t.cancelled = true;
    }
    return TaskHandle{id, finished};
}

// Only marks the task. Its frame lives until the next sweep, so a task can stop itself and still
// run on to its next wait.
void World::stopTask(long id) {
    for (auto& t : tasks_)
        if (t.id == id) t.cancelled = true;
    cancelOrphans();
}

// A child may use its parent's frame, so it must not outlive it. Children always come after
// their parents in the list, so one pass reaches grandchildren too.
void World::cancelOrphans() {
    // If task 1 is cancelled, 2 is its child and 3 is the child of 2, the pass collects 1, then
    // cancels and collects 2, then does the same to 3.
    std::vector<long> gone;
    for (auto& t : tasks_) {
        if (!t.cancelled && t.parent != 0 && std::find(gone.begin(), gone.end(), t.parent) != gone.end())
            t.cancelled = true;
        if (t.cancelled) gone.push_back(t.id);
    }
}

void World::stopTasksOf(const Behaviour* owner) {
    for (auto& t : tasks_)
        if (t.owner == owner) t.cancelled = true;
}

// Resumes the tasks that wait for this phase and whose condition holds. The count is taken
// beforehand, so tasks started during the pass wait for a later one. An awaited child stands after
// its parent, so a parent whose child ends in this pass goes on in a later one.
void World::runTasks(WakePhase phase) {
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks_[i].cancelled) continue;
        Task::Handle h = tasks_[i].handle;
        auto& p = h.promise();
        if (p.phase != phase) continue;
        if (p.ready && !p.ready()) continue;
        // Cleared before resuming, because the task's next wait stores its own condition and phase
        // here.
        p.ready = nullptr;
        p.phase = WakePhase::Update;
        h.resume();
        if (h.done()) tasks_[i].cancelled = true;
    }
    sweepTasks();
}

void World::sweepTasks() {
    cancelOrphans();
    // Stable, so that parents stay ahead of their children in both halves.
    auto dead = std::stable_partition(tasks_.begin(), tasks_.end(), [](const TaskEntry& t) { return !t.cancelled; });
    std::vector<Task::Handle> doomed;
    for (auto it = dead; it != tasks_.end(); ++it) doomed.push_back(it->handle);
    // Removed from the list before any frame is destroyed, since destructors of a frame's locals
    // may call back into the task functions.
    tasks_.erase(dead, tasks_.end());
    // Children first: their frames may refer to their parents'.
    // NOLINTNEXTLINE(modernize-loop-convert): as above
    for (auto h = doomed.rbegin(); h != doomed.rend(); ++h) {
        *h->promise().finished = true;
        h->destroy();
    }
}

long World::invoke(Behaviour* owner, std::string name, float delay, float repeat, std::function<void()> fn,
                   bool realTime) {
    const long id = ++nextInvokeId_;
    invokes_.push_back(
        InvokeEntry{id, owner, std::move(name), clockFor(realTime) + delay, repeat, realTime, std::move(fn)});
    return id;
}

// Without a name, all of the owner's calls are cancelled.
void World::cancelInvokes(const Behaviour* owner, std::optional<std::string_view> name) {
    for (auto& e : invokes_)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

void World::cancelInvoke(long id) {
    for (auto& e : invokes_)
        if (e.id == id) e.cancelled = true;
}

bool World::isInvoking(const Behaviour* owner, std::optional<std::string_view> name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == owner && (!name || e.name == *name);
    });
}

void World::runInvokes() {
    // Calls added by the functions below first get their turn in the next frame.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || clockFor(invokes_[i].realTime) < invokes_[i].due) continue;
        auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
        if (invokes_[i].repeat > 0)
            invokes_[i].due += invokes_[i].repeat;
        else
            invokes_[i].cancelled = true;
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// Runs the destroy hooks of a subtree, children before their parent, and frees nothing. For each
// behaviour onDisable() comes before onDestroy(), and each is called only if its flag shows the
// matching earlier step.
void World::teardown(Object* object) {
    object->destroyed_ = true;
    // By index: the hooks below may add children or components, which moves the vectors.
    for (std::size_t i = 0; i < object->children_.size(); ++i)  // NOLINT(modernize-loop-convert)
        teardown(object->children_[i].get());
    for (std::size_t i = 0; i < object->components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* c = object->components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            stopTasksOf(b);
            cancelInvokes(b, std::nullopt);
            if (b->enabledCalled_) {
                // Cleared before the hook, so a second teardown cannot call it again.
                b->enabledCalled_ = false;
                b->onDisable();
            }
            if (b->awoken_) {
                b->awoken_ = false;  // once, even when a child was queued on its own
                b->onDestroy();
            }
        }
    }
}

void World::eraseObject(Object* object) {
    // Unregister the subtree's components, then drop the object from its parent.
    std::vector<Object*> stack{object};
    std::vector<Component*> gone;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) gone.push_back(c.get());
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    // Sorted once so that each list entry below needs only a binary search.
    std::sort(gone.begin(), gone.end());
    const auto isGone = [&](auto* c) {
        // Both lists are compared as Component pointers, the type collected above.
        return std::binary_search(gone.begin(), gone.end(), static_cast<Component*>(c));
    };
    std::erase_if(components_, isGone);
    std::erase_if(behaviours_, isGone);
    // Dropping the owning pointer frees the object with its whole subtree, so it has to come last.
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    std::erase_if(list, [object](const std::unique_ptr<Object>& p) { return p.get() == object; });
}

void World::destroyPending() {
    // Destroy hooks may destroy further objects; these collect in the emptied list and are taken
    // in the next round.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        // A parent destroyed in the same batch takes its children with it.
        for (Object* o : batch) teardown(o);
        // Task frames go before the objects, as their locals may still refer to the owner.
        sweepTasks();
        for (Object* o : batch) {
            bool underOther = false;
            // If a child was destroyed first and its parent afterwards, both are in the batch. The
            // child is skipped here and freed with the parent, so it is not freed twice.
            for (Object* p = o->parent_; p; p = p->parent_)
                if (std::find(batch.begin(), batch.end(), p) != batch.end()) underOther = true;
            if (!underOther) eraseObject(o);
        }
    }
}

}  // namespace engine
