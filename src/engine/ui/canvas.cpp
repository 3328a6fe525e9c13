/*
 * Computes how many pixels one reference unit covers on the current screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine::ui {

float Canvas::scale() const {
    if (!scaleWithScreen || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const Screen& s = Screen::current();
    const float w = applySafeArea ? static_cast<float>(s.safeW) : static_cast<float>(s.width);
    const float h = applySafeArea ? static_cast<float>(s.safeH) : static_cast<float>(s.height);
    if (w <= 0 || h <= 0) return 1.0f;
    if (screenMatch == ScreenMatch::Expand) return std::min(w / referenceResolution.x, h / referenceResolution.y);
    // Blending logarithms lets twice the reference width and half its height cancel out to 1 at
    // match 0.5; 2560x720 against 1280x720 gives about 1.41.
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

}  // namespace engine::ui
