#pragma once
// Pointer events from the front end (mouse as pointer 0, touches by id), in screen pixels
// with the origin at the top left. A press goes to the top-most element under the pointer that
// takes hits (a Graphic with raycastTarget, or a pointer handler) and is not inside a
// CanvasGroup with blocksRaycasts off; its handler is the nearest one from there up. A handler
// that is not interactable (its own flag or a CanvasGroup) still blocks what lies behind but
// gets nothing. Release over the same handler without a drag = click.
#include <map>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine::ui {

class PointerHandler;

class EventSystem {
public:
    explicit EventSystem(World& world) : world_(&world) {}

    void pointerDown(int pointerId, glm::vec2 position);
    void pointerMove(int pointerId, glm::vec2 position);
    void pointerUp(int pointerId, glm::vec2 position);
    void cancelAll();  // e.g. on scene load: drops presses without events
    // The mouse wheel turned by `notches` with the pointer at `position`.
    void scroll(glm::vec2 position, glm::vec2 notches);

    // The top-most element taking hits at a point, or nullptr.
    Object* raycast(glm::vec2 position) const;
    bool isPressed(int pointerId) const { return presses_.contains(pointerId); }

    float dragThreshold = 5.0f;  // pixels before a press becomes a drag

private:
    struct Press {
        PointerHandler* press = nullptr;
        PointerHandler* drag = nullptr;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 last{0.0f};
        bool dragging = false;
    };
    bool alive(PointerHandler* h) const;

    World* world_;
    std::map<int, Press> presses_;
};

// True when the handler's object is active, its behaviour enabled, its own interactable
// flag set and no CanvasGroup above turns interaction off.
bool accepts(PointerHandler& handler);

}  // namespace engine::ui
