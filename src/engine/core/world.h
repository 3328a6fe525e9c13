#pragma once
// The running game: the objects of the current scene and those kept across loads,
// the clocks, the task and delayed-call schedulers, and the frame order:
//   pollers (finished HTTP requests) -> start hooks of new behaviours -> update hooks
//   -> resumed tasks and due delayed calls -> late-update hooks -> draw
//   -> end-of-frame tasks -> deferred destroys -> pending scene load.
// Behaviours run their hooks in the update order the game sets (groups of types), never in
// the order the scene happened to create them.
// The input snapshot is filled by the front end before frame() is called.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/update_order.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // Objects are created active; create inactive, configure, then activate to
    // have awake() see the configured fields.
    Object* createObject(std::string name, Object* parent = nullptr, bool active = true);
    void destroy(Object* object);  // deferred to the end of the frame
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    Object* find(std::string_view path) const;  // "root/child/grandchild"

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            auto* t = componentAs<T>(c);
            if (t && !c->object_->isDestroyed() && (includeInactive || c->object_->activeInHierarchy())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        // The type first: the walk up the parents costs more, and most components are no T.
        for (Component* c : components_) {
            auto* t = componentAs<T>(c);
            if (t && !c->object_->isDestroyed() && (includeInactive || c->object_->activeInHierarchy()))
                out.push_back(t);
        }
        return out;
    }

    // Scenes: loading is deferred to the end of the frame. Asking for a scene restarts the
    // scene clock.
    void loadScene(std::string name);
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    Event<const std::string&> sceneLoaded;

    // One game step. `drawn` false skips the draw: the window steps several times per drawn
    // frame when it falls behind, and draws once after the last; headless, only the steps a
    // screenshot shows are drawn.
    void frame(float realDelta, bool drawn = true);
    // Whether the picture of the step under way will be shown (by the draw hook or a
    // screenshot taken after it): what is only seen can skip its work otherwise.
    bool drawsThisFrame() const { return drawn_; }
    void redraw() {
        if (draw_) draw_();
    }  // a drawn frame that took no step
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    void addPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }

    void setUpdateOrder(UpdateOrder order);
    const UpdateOrder& updateOrder() const { return updateOrder_; }
    // Every behaviour in the order the frame walks them (inactive ones are skipped then).
    const std::vector<Behaviour*>& behavioursInUpdateOrder() const { return behaviours_; }

    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Scheduler entry points used by Behaviour.
    TaskHandle startTask(Behaviour* owner, Task task);
    // A child awaited by a running task: stopping the parent stops it too.
    TaskHandle startChildTask(Task::Handle parent, Task child);
    void stopTask(long id);
    void stopTasksOf(const Behaviour* owner);
    long invoke(Behaviour* owner, std::string name, float delay, float repeat, std::function<void()> fn, bool realTime);
    void cancelInvokes(const Behaviour* owner, std::optional<std::string_view> name);
    void cancelInvoke(long id);
    bool isInvoking(const Behaviour* owner, std::optional<std::string_view> name) const;

private:
    friend class Object;
    struct TaskEntry {
        long id;
        Behaviour* owner;
        Task::Handle handle;
        bool cancelled = false;
        long parent = 0;  // the task awaiting this one, 0 for none
    };
    struct InvokeEntry {
        long id;
        Behaviour* owner;
        std::string name;
        double due;
        float repeat;  // 0 = once
        bool realTime;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void registerComponent(Component* c);
    void walk(const std::vector<Behaviour*>& live, void (Behaviour::*hook)(), bool Behaviour::*none);
    static bool updatesBefore(const Behaviour* a, const Behaviour* b);
    void runTasks(WakePhase phase);
    void runInvokes();
    TaskHandle startTask(Behaviour* owner, Task task, long parent);
    void sweepTasks();
    void cancelOrphans();
    void destroyPending();
    void buildScene(const std::string& name);
    void teardown(Object* object);
    void eraseObject(Object* object);
    double clockFor(bool realTime) const { return realTime ? time_.unscaledTime : time_.time; }

    Time time_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // creation order
    std::vector<Behaviour*> behaviours_;  // behaviours only, by update group then creation order
    UpdateOrder updateOrder_;
    long nextOrder_ = 0;
    std::vector<Object*> pendingDestroy_;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    std::vector<TaskEntry> tasks_;
    std::vector<InvokeEntry> invokes_;
    long nextTaskId_ = 0;
    long nextInvokeId_ = 0;
    std::function<void()> draw_;
    std::vector<std::function<void()>> pollers_;
    bool quitRequested_ = false;
    bool drawn_ = true;
    World* previous_ = nullptr;
};

}  // namespace engine
