#pragma once
// The object of a transform in a tree (transforms do not point back to their objects).
#include "engine/core/object.h"

inline engine::Object* ownerOf(engine::Object& root, const engine::Transform* t) {
    if (!t) return nullptr;
    if (&root.transform == t) return &root;
    for (const auto& child : root.children())
        if (engine::Object* o = ownerOf(*child, t)) return o;
    return nullptr;
}
