/*
 * Finds the element under a pointer and passes presses, drags, clicks and wheel turns to its
 * handlers. A press records its handlers under the pointer's id; moves and the release look that
 * record up, and do nothing without one. Stored handlers are raw pointers, so moves and releases
 * first look for them among the world's present objects.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/walk.h"

namespace engine::ui {

namespace {
bool takesHits(const Object& o) {
    for (const auto& c : o.components()) {
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const PointerHandler*>(c.get())) return true;
    }
    return false;
}

Object& ownerOf(PointerHandler& h) { return dynamic_cast<Component&>(h).object(); }
}  // namespace

bool accepts(PointerHandler& handler) {
    auto& comp = dynamic_cast<Component&>(handler);
    if (!comp.isActive() || comp.object().isDestroyed()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(&comp); b && !b->enabled()) return false;
    return handler.interactable() && groupsInteractable(comp.object());
}

Object* EventSystem::raycast(glm::vec2 p) const {
    // walk lists what lies on top last, so the search goes backwards and the first match wins.
    const auto elements = walk(*world_);
    // NOLINTNEXTLINE(modernize-loop-convert): std::views::reverse does not build with Clang 14 and libstdc++ 12
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->blocksRaycasts && it->rect.contains(p) && it->clip.contains(p) && takesHits(*it->object))
            return it->object;
    return nullptr;
}

// Handlers may be destroyed (and freed) between a press and its release.
bool EventSystem::alive(PointerHandler* h) const {
    if (!h) return false;
    // Compares addresses first and uses h only after a match, because h may point to freed memory.
    for (PointerHandler* x : world_->findObjectsOfType<PointerHandler>(true))
        if (x == h) return !ownerOf(*h).isDestroyed();
    return false;
}

void EventSystem::scroll(glm::vec2 p, glm::vec2 notches) {
    Object* hit = raycast(p);
    PointerHandler* h = hit ? scrollHandlerFor(*hit) : nullptr;
    if (h && accepts(*h)) h->onScroll({0, p, p, notches});
}

void EventSystem::pointerDown(int id, glm::vec2 p) {
    presses_.erase(id);
    Object* hit = raycast(p);
    if (!hit) return;
    Press press{pointerHandlerFor(*hit), dragHandlerFor(*hit), p, p, false};
    if (press.press && !accepts(*press.press)) press.press = nullptr;
    if (press.drag && !accepts(*press.drag)) press.drag = nullptr;
    if (!press.press && !press.drag) return;
    presses_[id] = press;
    if (press.press) press.press->onPointerDown({id, p, p, {0, 0}});
}

void EventSystem::pointerMove(int id, glm::vec2 p) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& s = it->second;
    if (!alive(s.drag)) s.drag = nullptr;
    // The distance is from the press position, not the last move, so slow small moves add up: 3
    // right and 4 down is 5, enough at the default threshold.
    if (s.drag && !s.dragging && glm::distance(p, s.pressPosition) >= dragThreshold) {
        s.dragging = true;
        s.drag->onBeginDrag({id, p, s.pressPosition, {0, 0}});
    }
    // last stays at the press position until the drag begins, so the first delta includes the
    // distance moved before the threshold.
    if (s.dragging && s.drag) s.drag->onDrag({id, p, s.pressPosition, p - s.last});
    if (s.dragging) s.last = p;
}

void EventSystem::pointerUp(int id, glm::vec2 p) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and erased before handlers run, so one that calls cancelAll cannot invalidate it.
    const Press s = it->second;
    presses_.erase(it);
    const PointerEvent e{id, p, s.pressPosition, p - s.last};
    if (s.dragging && alive(s.drag)) s.drag->onEndDrag(e);
    if (!alive(s.press)) return;
    s.press->onPointerUp(e);
    if (s.dragging) return;
    Object* hit = raycast(p);
    if (hit && pointerHandlerFor(*hit) == s.press && accepts(*s.press)) s.press->onPointerClick(e);
}

void EventSystem::cancelAll() { presses_.clear(); }

}  // namespace engine::ui
