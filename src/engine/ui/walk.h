#pragma once
// Walking the interface tree, for the renderer and the pointer events.
//
// Draw order: canvases (root objects, or objects under non-interface parents, holding a Canvas)
// by sortOrder, equal orders in tree order; inside a canvas, depth first, parent before
// children, children in order: later draws on top. Inactive objects and their subtrees are
// skipped.
// Screen rect: the canvas covers Screen::current() (its safe area when applySafeArea), each
// element resolves its RectTransform against its parent's rect (rect_transform.h).
// Effective alpha: the product of the alpha of every CanvasGroup on the element and its
// ancestors; a Graphic draws with color.a * that.
// Clip: a ScrollView clips its descendants to its rect.
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class PointerHandler;

struct Element {
    Object* object = nullptr;
    Rect rect;
    Rect clip;                   // intersection of enclosing scroll views (the screen when none)
    float alpha = 1.0f;          // effective alpha
    bool blocksRaycasts = true;  // false when a CanvasGroup above turns raycasts off
    bool interactable = true;    // false when a CanvasGroup above turns interaction off
    float scale = 1.0f;          // canvas scale times the scales of the element and those above it
};

std::vector<Element> walk(World& world);

Rect screenRect(const Object& element);
float canvasScale(const Object& element);  // scale of the canvas the element is in (1 if none)
float effectiveAlpha(const Object& element);
bool groupsInteractable(const Object& element);
bool groupsBlockRaycasts(const Object& element);

// The handler that takes pointer events for a hit on `element`: on it or its nearest
// ancestor (within its canvas). nullptr when none.
PointerHandler* pointerHandlerFor(Object& element);
PointerHandler* dragHandlerFor(Object& element);
PointerHandler* scrollHandlerFor(Object& element);

}  // namespace engine::ui
