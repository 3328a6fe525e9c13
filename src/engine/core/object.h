#pragma once
// A scene object: name, active flag, transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

class World;
class Component;
template <class T, class C>
T* componentAs(C* c);

class Object {
public:
    std::string name;
    Transform transform;

    Object(World& world, std::string name, Object* parent);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* createChild(std::string childName);
    // Moves this object under another parent (nullptr = scene root), keeping its local transform.
    void setParent(Object* newParent);
    // The same, keeping its world position and rotation instead (scale stays local).
    void setParentKeepingWorld(Object* newParent);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Kept across scene loads (root objects only).
    void keepAcrossLoads() { kept_ = true; }
    bool isKept() const { return kept_; }
    bool isDestroyed() const { return destroyed_; }
    void destroy();

    // A child by name path "a/b/c"; nullptr when missing.
    Object* find(std::string_view path) const;
    Object* findChild(std::string_view childName) const;

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
        for (const auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool nowActive);

    World* world_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool kept_ = false;
    bool destroyed_ = false;
};

// Anything attached to an object. State-keeping parts (camera, light, audio source...)
// derive from this; game logic derives from Behaviour.
class Component {
public:
    virtual ~Component() = default;
    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform; }
    World& world() const { return object_->world(); }
    bool isActive() const { return object_ && object_->activeInHierarchy(); }

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    long order_ = 0;  // creation order, for frame hooks
};

// The component as a T, or nullptr. A final T is told by the component's exact type, one
// comparison where dynamic_cast walks its bases: the world's scans ask it of every component.
template <class T, class C>
T* componentAs(C* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

}  // namespace engine
