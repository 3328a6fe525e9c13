/*
 * Resolves name paths to interface objects and drives them for tests. click runs its checks in
 * order and then calls the handler itself, with no hit test, so an element lying behind another
 * still gets the click. scroll goes through an EventSystem instead, so what is hit at the
 * element's centre decides who takes the wheel.
 */
#include "engine/ui/lookup.h"

#include <spdlog/spdlog.h>

#include <stdexcept>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"
#include "engine/ui/walk.h"

namespace engine::ui {

Object* find(Object& root, std::string_view path) {
    Object* o = root.find(path);
    if (!o) spdlog::error("interface: no element '{}' under '{}'", path, root.name);
    return o;
}

namespace {
[[noreturn]] void fail(std::string_view path, const std::string& why) {
    throw std::runtime_error("click(\"" + std::string(path) + "\"): " + why);
}

// The longest prefix of the path that exists, to say where the path breaks.
std::string missingPart(World& world, std::string_view path) {
    // For "Menu/buttons/buy" this tries "Menu", then "Menu/buttons". If the second is missing,
    // found stays "Menu" and the message names 'buttons' under 'Menu'.
    std::string_view found;
    for (std::size_t at = path.find('/'); at != std::string_view::npos; at = path.find('/', at + 1)) {
        if (!world.find(path.substr(0, at))) break;
        found = path.substr(0, at);
    }
    if (found.empty()) return "no root object '" + std::string(path.substr(0, path.find('/'))) + "'";
    const auto rest = path.substr(found.size() + 1);
    return "no element '" + std::string(rest.substr(0, rest.find('/'))) + "' under '" + std::string(found) + "'";
}

}  // namespace

std::string pathOf(const Object& o) {
    std::string p = o.name;
    for (const Object* at = o.parent(); at; at = at->parent()) p = at->name + "/" + p;
    return p;
}

void click(World& world, std::string_view path) {
    Object* o = world.find(path);
    if (!o) fail(path, missingPart(world, path));
    if (!o->activeInHierarchy()) {
        // The walk goes on to the root, so off ends as the outermost object that is itself
        // switched off, the one to switch on first.
        const Object* off = o;
        for (const Object* at = o; at; at = at->parent())
            if (!at->activeSelf()) off = at;
        fail(path, off == o ? "is inactive" : "is inactive (inside inactive '" + pathOf(*off) + "')");
    }
    PointerHandler* h = pointerHandlerFor(*o);
    if (!h) fail(path, "has no clickable component");
    if (!groupsBlockRaycasts(*o)) fail(path, "takes no pointer hits (a canvas group has blocksRaycasts off)");
    if (!h->interactable()) fail(path, "is not interactable");
    if (!accepts(*h)) fail(path, "is not interactable (a canvas group or a disabled handler)");
    // Press and release share this one point with zero delta, so the handler sees a click without
    // a drag.
    const glm::vec2 at = screenRect(*o).center();
    const PointerEvent e{0, at, at, {0, 0}};
    h->onPointerDown(e);
    h->onPointerUp(e);
    h->onPointerClick(e);
}

void scroll(World& world, std::string_view path, glm::vec2 notches) {
    Object* o = world.find(path);
    if (!o) fail(path, missingPart(world, path));
    if (!o->activeInHierarchy()) fail(path, "is inactive");
    EventSystem(world).scroll(screenRect(*o).center(), notches);
}

}  // namespace engine::ui
