#pragma once
// Base of every game class that lives on a scene object and gets the frame hooks.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class Behaviour : public Component {
public:
    // Hooks, in the order the engine calls them.
    virtual void awake() {}  // when created (first active)
    virtual void onEnable() {}
    virtual void start() {}                   // before the first frame
    virtual void update();                    // every frame
    virtual void lateUpdate();                // after every frame
    virtual void onApplicationPause(bool) {}  // paused (true) / resumed (false)
    virtual void onApplicationFocus(bool) {}  // the window gained (true) / lost (false) focus
    virtual void onApplicationQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabled_ && isActive(); }

    // Tasks run until they end, are stopped, or this behaviour is destroyed.
    TaskHandle startTask(Task task);
    void stopTask(const TaskHandle& handle);
    void stopAllTasks();

    // Delayed calls; a name lets them be cancelled or queried as a group.
    long invoke(std::string name, float delay, std::function<void()> fn, bool realTime = false);
    long invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke(long id);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

private:
    friend class World;
    friend class Object;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
    bool started_ = false;
    // Set when the base hook ran, so the class has none of its own: the frame skips it.
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int updateGroup_ = 0;  // its place in the world's update order
};

}  // namespace engine
