#pragma once
// Canvas (root of an interface tree) and CanvasGroup (alpha and input switches for a subtree).
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine::ui {

// The root of an interface tree; it covers the screen (or its safe area) and scales its
// reference units with the screen. Canvases draw in sortOrder (higher on top); equal orders
// draw in tree order. A Canvas below another Canvas is laid out like a plain element.
// How the reference resolution maps onto the screen: a blend of its width and height scales,
// or the smaller of the two, so the whole reference area fits and the screen adds room on
// one side (what a screen laid out edge to edge needs at any aspect).
enum class ScreenMatch { WidthOrHeight, Expand };

struct Canvas final : Component {
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 = scale by width, 1 = by height, log-blended between
    bool scaleWithScreen = true;      // false: one reference unit = one pixel
    bool applySafeArea = true;
    int sortOrder = 0;

    float scale() const;  // pixels per reference unit for the current Screen
};

// Multiplies alpha down its subtree; interactable=false turns off every control below;
// blocksRaycasts=false lets the pointer pass through the subtree to what lies behind.
struct CanvasGroup final : Component {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine::ui
