#pragma once
// Finding interface elements by name path, and clicking them from tests.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine::ui {

// The component T on the element at `path` below root ("buttons/buy"); nullptr (and a logged
// error naming the path) when the element or the component is missing.
Object* find(Object& root, std::string_view path);
template <class T>
T* get(Object& root, std::string_view path) {
    Object* o = find(root, path);
    return o ? o->getComponent<T>() : nullptr;
}

// The object's world path from its root object, as click takes it ("Menu/buttons/buy").
std::string pathOf(const Object& o);

// Clicks the element at a world path (first segment = root object name) as a pointer would:
// down, up and click to its pointer handler. Throws std::runtime_error naming the path and the
// reason when it is missing, inactive, not clickable, not interactable or not hit by pointers.
void click(World& world, std::string_view path);
inline void click(std::string_view path) { click(World::current(), path); }
// Turns the mouse wheel by `notches` over the element at the path, through the event system's
// own routing (the hit element and the handler above it that takes the wheel).
void scroll(World& world, std::string_view path, glm::vec2 notches);

}  // namespace engine::ui
