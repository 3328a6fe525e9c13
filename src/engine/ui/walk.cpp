/*
 * Flattens the canvases' object trees into one list of elements in draw order, and answers
 * questions about a single element by climbing its parents. walk() goes down: it picks the
 * outermost canvases, sorts them and lets visit() carry rect, clip, alpha, scale and group flags
 * from parent to child. The other functions go up from one object, so they need no earlier walk.
 * Nothing is cached here, so each call reads the tree as it stands.
 */
#include "engine/ui/walk.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace engine::ui {

namespace {

// The area a canvas fills: the screen's safe rect when the canvas asks for it, otherwise the full
// screen from 0, 0.
Rect screenArea(const Canvas& c) {
    const Screen& s = Screen::current();
    if (c.applySafeArea)
        return {static_cast<float>(s.safeX), static_cast<float>(s.safeY), static_cast<float>(s.safeW),
                static_cast<float>(s.safeH)};
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

// The Canvas that roots this element's tree: the outermost one above it.
const Canvas* rootCanvas(const Object& o) {
    // The climb doesn't stop at the first Canvas: each one found higher up replaces it, so a
    // nested canvas yields to the outermost.
    const Canvas* found = nullptr;
    for (const Object* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<Canvas>()) found = c;
    return found;
}

// Climbs from the element and returns the first handler that `want` accepts, so the nearest object
// wins and, on one object, the earlier component. A handler that is refused doesn't end the
// search.
template <class Handler>
PointerHandler* bubble(Object& element, Handler want) {
    for (Object* at = &element; at; at = at->parent()) {
        for (const auto& c : at->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && want(*h)) return h;
        if (at->getComponent<Canvas>() && !at->parent()) break;
    }
    return nullptr;
}

// Appends the object before recursing into its children, which gives the draw order. The inherited
// values are passed by value, so what one child changes never reaches its siblings.
void visit(Object& o, const Rect& parentRect, const Rect& clip, float scale, float alpha, bool blocks,
           bool interactable, std::vector<Element>& out, bool isRoot) {
    // Returning here drops the whole subtree, not just this object.
    if (!o.activeSelf() || o.isDestroyed()) return;
    Rect rect = parentRect;
    // The root canvas keeps the screen area it was given, even if it has a RectTransform.
    if (!isRoot)
        if (auto* rt = o.getComponent<RectTransform>()) {
            rect = rt->resolve(parentRect, scale);
            // The element's own scale grows or shrinks it, and what it holds, about its pivot.
            const float own = o.transform.localScale.x;
            // Only localScale.x counts, for both axes, and a negative scale is ignored. With x
            // 100, w 200, pivot 0.5 and scale 0.5, the pivot sits at 200, so x becomes 150 and w
            // 100.
            if (own != 1.0f && own >= 0.0f) {
                const glm::vec2 at{rect.x + rect.w * rt->pivot.x, rect.y + rect.h * rt->pivot.y};
                rect = {at.x - (at.x - rect.x) * own, at.y - (at.y - rect.y) * own, rect.w * own, rect.h * own};
                // Children resolve with the reduced or enlarged scale too, so their offsets follow
                // their parent's size.
                scale *= own;
            }
        }
    if (auto* g = o.getComponent<CanvasGroup>()) {
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
        interactable = interactable && g->interactable;
    }
    out.push_back({&o, rect, clip, alpha, blocks, interactable, scale});
    // The scroll view itself was pushed with the outer clip; only its descendants get the narrowed
    // one.
    const Rect inner = o.getComponent<ScrollView>() ? clip.intersect(rect) : clip;
    for (const auto& ch : o.children()) visit(*ch, rect, inner, scale, alpha, blocks, interactable, out, false);
}

}  // namespace

std::vector<Element> walk(World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.findObjectsOfType<Canvas>()) {
        if (c->object().isDestroyed()) continue;
        // A nested canvas is reached through its outer one; listing it here as well would emit its
        // elements twice.
        if (rootCanvas(c->object()) == c) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Element> out;
    for (Canvas* c : canvases) {
        const Rect area = screenArea(*c);
        // Groups above the canvas still count.
        Object& o = c->object();
        const Object* parent = o.parent();
        // Starts from the parent, because visit() applies the canvas object's own group. Starting
        // at the object would count a group alpha of 0.5 twice and give 0.25.
        const float alpha = parent ? effectiveAlpha(*parent) : 1.0f;
        const bool blocks = parent ? groupsBlockRaycasts(*parent) : true;
        const bool inter = parent ? groupsInteractable(*parent) : true;
        visit(o, area, area, c->scale(), alpha, blocks, inter, out, true);
    }
    return out;
}

Rect screenRect(const Object& element) {
    const Canvas* root = rootCanvas(element);
    if (!root) {
        const Screen& s = Screen::current();
        return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    }
    if (&root->object() == &element) return screenArea(*root);
    // Recurses up to the root canvas, then resolves each level on the way back. The parent can't
    // be null here: the root canvas is an ancestor other than the element itself.
    Rect parent = screenRect(*element.parent());
    auto* rt = element.getComponent<RectTransform>();
    return rt ? rt->resolve(parent, root->scale()) : parent;
}

float canvasScale(const Object& element) {
    const Canvas* root = rootCanvas(element);
    return root ? root->scale() : 1.0f;
}

float effectiveAlpha(const Object& element) {
    float a = 1.0f;
    for (const Object* at = &element; at; at = at->parent())
        if (auto* g = at->getComponent<CanvasGroup>()) a *= g->alpha;
    return a;
}

// One group that is switched off anywhere above is enough, whatever the nearer groups say.
bool groupsInteractable(const Object& element) {
    for (const Object* at = &element; at; at = at->parent())
        if (auto* g = at->getComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

bool groupsBlockRaycasts(const Object& element) {
    for (const Object* at = &element; at; at = at->parent())
        if (auto* g = at->getComponent<CanvasGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

PointerHandler* pointerHandlerFor(Object& element) {
    return bubble(element, [](const PointerHandler&) { return true; });
}

// Handlers that don't take drags are passed over, so a drag begun on such a control reaches an
// ancestor that does.
PointerHandler* dragHandlerFor(Object& element) {
    return bubble(element, [](const PointerHandler& h) { return h.handlesDrag(); });
}

PointerHandler* scrollHandlerFor(Object& element) {
    return bubble(element, [](const PointerHandler& h) { return h.handlesScroll(); });
}

}  // namespace engine::ui
