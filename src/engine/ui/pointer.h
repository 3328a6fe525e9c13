#pragma once
// The pointer-handler interface: implemented by controls (Button, Toggle, ScrollView) and by
// game widgets (an on-screen steering wheel). Positions are screen pixels, top-left origin.
#include <glm/glm.hpp>

namespace engine::ui {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the last drag event (the first one: since the press)
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    // A drag goes to the nearest handler (from the hit element up) that takes drags;
    // once it begins, the press no longer ends in a click.
    virtual bool handlesDrag() const { return false; }
    // The mouse wheel over the element: delta holds the notches turned (x to the right, y away
    // from the user). It goes to the nearest handler from the hit element up that takes it.
    virtual void onScroll(const PointerEvent&) {}
    virtual bool handlesScroll() const { return false; }
    // Controls switched off by their own flag (a Button's interactable) say so here.
    virtual bool interactable() const { return true; }
};

}  // namespace engine::ui
