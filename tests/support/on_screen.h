#pragma once
// The interface's clickable elements that do not lie wholly on the screen.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/lookup.h"
#include "engine/ui/pointer.h"
#include "engine/ui/walk.h"

namespace test {

inline bool isControl(const engine::Object& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const engine::ui::PointerHandler*>(c.get())) return true;
    return false;
}

// Inside a scroll view a control is reached by scrolling; the scroll view itself is checked.
inline bool insideScrollView(const engine::Object& o) {
    for (const engine::Object* at = o.parent(); at; at = at->parent())
        if (at->getComponent<engine::ui::ScrollView>()) return true;
    return false;
}

// Sets the screen to w × h and lists every active control whose rect leaves it.
inline std::vector<std::string> controlsOffScreen(engine::World& world, int w, int h) {
    engine::Screen::current() = {w, h, 0, 0, w, h};
    std::vector<std::string> off;
    constexpr float kSlack = 0.5f;
    for (const engine::ui::Element& e : engine::ui::walk(world)) {
        if (!isControl(*e.object) || insideScrollView(*e.object)) continue;
        const engine::ui::Rect& r = e.rect;
        if (r.x < -kSlack || r.y < -kSlack || r.x + r.w > w + kSlack || r.y + r.h > h + kSlack)
            off.push_back(engine::ui::pathOf(*e.object) + " at " + std::to_string(int(r.x)) + "," +
                          std::to_string(int(r.y)) + " size " + std::to_string(int(r.w)) + "x" +
                          std::to_string(int(r.h)));
    }
    return off;
}

// Opens every screen root's "container" (and what lies below it) so all of it is laid out.
inline void openEveryContainer(engine::World& world, const std::vector<std::string>& roots) {
    for (const std::string& root : roots)
        if (engine::Object* c = world.find(root + "/container")) c->setActive(true);
}

}  // namespace test
