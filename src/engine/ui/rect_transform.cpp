/*
 * Does the rectangle arithmetic that places elements: overlap of two rects, and an element's rect
 * from its parent's.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

// Rects that do not overlap give zero width or height instead of a negative one, and contains() is
// then false for every point.
Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

// In an 800 by 600 parent at scale 1, anchor and pivot (0.5, 1), position (0, -40) and size (240,
// 64) put the pivot point at (400, 560) and the top left at (280, 496).
Rect RectTransform::resolve(const Rect& p, float s) const {
    const glm::vec2 origin{p.x, p.y}, extent{p.w, p.h};
    const glm::vec2 lo = origin + anchorMin * extent;
    const glm::vec2 hi = origin + anchorMax * extent;
    const glm::vec2 size = (hi - lo) + sizeDelta * s;
    const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition * s;
    const glm::vec2 topLeft = pivotPoint - pivot * size;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

void RectTransform::setAnchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

}  // namespace engine::ui
