/*
 * Maintains the tree of scene objects and the activity of their behaviours. Each object is owned
 * by its parent's child list, or by the world's roots. Changes of parent or active flag compare
 * the effective state before and after, then propagateActive walks the subtree to deliver the
 * hooks.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string n, Object* parent) : name(std::move(n)), world_(&world), parent_(parent) {
    transform.owner_ = this;
}

Object::~Object() = default;

Object* Object::createChild(std::string childName) { return world_->createObject(std::move(childName), this); }

void Object::setParent(Object* newParent) {
    if (newParent == parent_ || newParent == this) return;
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holds ownership while the object is in neither list; erasing the entry without this would
    // delete it.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    // Has to be read while parent_ still names the old parent.
    const bool wasActive = activeInHierarchy();
    parent_ = newParent;
    (newParent ? newParent->children_ : world_->roots_).push_back(std::move(self));
    const bool nowActive = activeInHierarchy();
    // Also when both are active: an object moved out of a parent that is still waking its
    // children would otherwise never hear its awake and onEnable.
    if (nowActive || wasActive) propagateActive(nowActive);
}

void Object::setParentKeepingWorld(Object* newParent) {
    // Both are read before the move, since the new parent changes what the local values mean. With
    // the parent turned 90 degrees and the object 120 about the same axis, the local rotation
    // becomes 30.
    const glm::vec3 at = transform.position();
    const glm::quat turned = transform.rotation();
    setParent(newParent);
    transform.setPosition(at);
    transform.setLocalRotation(glm::inverse(transform.parentRotation()) * turned);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    const bool wasActive = activeInHierarchy();
    active_ = active;
    const bool nowActive = activeInHierarchy();
    // Under an inactive parent the effective state stays the same, so no hook fires.
    if (wasActive != nowActive) propagateActive(nowActive);
}

void Object::propagateActive(bool nowActive) {
    // A destroyed object is not woken again, but can still get its onDisable.
    if (destroyed_ && nowActive) return;
    // By index: a waking behaviour may add components or children, which moves the vectors.
    for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        if (nowActive) {
            if (!b->awoken_) {
                // Set before the call, so that a nested activation from within awake() does not
                // run it twice.
                b->awoken_ = true;
                b->awake();
            }
            // awake() may have turned this object off again.
            if (b->enabled_ && !b->enabledCalled_ && activeInHierarchy()) {
                b->enabledCalled_ = true;
                b->onEnable();
            }
        } else if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->onDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)  // NOLINT(modernize-loop-convert): see above
        if (children_[i]->active_) children_[i]->propagateActive(nowActive);
}

void Object::destroy() { world_->destroy(this); }

Object* Object::findChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (!c->destroyed_ && c->name == childName) return c.get();
    return nullptr;
}

// Descends one name at a time: "a/b" finds child a, then b below it. An empty path gives nullptr,
// not this object.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        at = at->findChild(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

void Object::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    // Owner, list entry and registration come before awake(), which may already use them. On an
    // inactive object awake() waits for propagateActive.
    world_->registerComponent(raw);
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && activeInHierarchy() && !destroyed_) {
        b->awoken_ = true;
        b->awake();
        if (b->enabled_ && !b->enabledCalled_ && activeInHierarchy()) {
            b->enabledCalled_ = true;
            b->onEnable();
        }
    }
}

}  // namespace engine
