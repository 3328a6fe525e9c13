#pragma once
// Interface layouts from data/ui/<name>.json. An element:
//   { "name": "play", "active": true,
//     "rect": { "anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -40], "size": [240, 64] },
//     "components": [ { "type": "Image", "color": "#2a6fdbff" }, { "type": "Button" } ],
//     "children": [ ... ] }
// rect fields: anchorMin, anchorMax (or "anchor" for both), pivot, position, size; absent =
// stretch over the parent. Component types and their fields are listed in layout.cpp;
// game widgets add theirs with registerComponentType. Unknown types or fields, and bad
// values, throw data::ContentError naming the file and the element path.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/data/content.h"

namespace engine::ui {

struct LayoutContext;
// Adds the component to the object and reads its fields (every field must be read).
using ComponentReader = std::function<void(Object&, data::Record&, LayoutContext&)>;
void registerComponentType(std::string type, ComponentReader reader);

struct LayoutContext {
    Object* root = nullptr;
    // Runs after the whole tree is built (links by path, e.g. a toggle's group).
    std::vector<std::function<void()>> afterBuild;
};

// Parses the layouts now (a scene's builder, so that its first frame need not); the next
// build of each uses that copy, later ones read the file again.
void preloadLayouts(std::initializer_list<std::string_view> relativePaths);

// While one lives, each layout file is parsed once and every build gets a copy of that parse
// (a scene that builds several screens on one shared frame); afterwards files are read anew.
class LayoutsParsedOnce {
public:
    LayoutsParsedOnce();
    ~LayoutsParsedOnce();
    LayoutsParsedOnce(const LayoutsParsedOnce&) = delete;
    LayoutsParsedOnce& operator=(const LayoutsParsedOnce&) = delete;
};

// Builds the tree under parent (nullptr = a root object) and returns its top element.
Object* loadLayout(World& world, std::string_view relativePath, Object* parent = nullptr);

// Builds a fresh copy of the element at elementPath ("racing/list/row", first segment = the
// top element) under parent: how a screen clones a template of its layout.
Object* loadLayoutElement(World& world, std::string_view relativePath, std::string_view elementPath, Object* parent);

}  // namespace engine::ui
