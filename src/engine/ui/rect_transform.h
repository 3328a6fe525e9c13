#pragma once
// Layout record of an interface element. Coordinates are screen pixels with the origin at the
// top left and y pointing down; anchors and pivot are fractions of the parent rect with
// (0,0) = top left and (1,1) = bottom right. Position and size are in reference units of the
// canvas (multiplied by the canvas scale).
//
// Resolving an element's rect from its parent rect P and the canvas scale s:
//   left   = P.x + anchorMin.x * P.w        right  = P.x + anchorMax.x * P.w
//   top    = P.y + anchorMin.y * P.h        bottom = P.y + anchorMax.y * P.h
//   w = (right - left) + size.x * s         h = (bottom - top) + size.y * s
//   pivot point = (left + (right - left) * pivot.x + position.x * s, same for y)
//   rect = { pivot point - pivot * (w, h), w, h }
// With anchorMin == anchorMax, size is the plain size; with stretched anchors it is the
// amount added to the anchored box (0 = same as the box). An object without a RectTransform
// fills its parent.
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Rect intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

struct RectTransform final : Component {
    glm::vec2 anchorMin{0.0f};  // defaults stretch over the parent
    glm::vec2 anchorMax{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{0.0f};

    Rect resolve(const Rect& parent, float scale) const;
    // Fixed-size element anchored at one point of the parent.
    void setAnchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt = glm::vec2(0.5f));
};

}  // namespace engine::ui
