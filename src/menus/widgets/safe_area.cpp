/*
 * Fits a camera to the safe area once at start, and a panel again whenever that area changes. Both
 * read the current screen in pixels, but the camera takes a pixel rectangle while the panel gets
 * anchors as fractions of the screen.
 */
#include "menus/widgets/safe_area.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace {
engine::ui::Rect safeArea() {
    const engine::Screen& s = engine::Screen::current();
    return {static_cast<float>(s.safeX), static_cast<float>(s.safeY), static_cast<float>(s.safeW),
            static_cast<float>(s.safeH)};
}
glm::vec2 clamp01(glm::vec2 v) { return glm::clamp(v, glm::vec2(0.0f), glm::vec2(1.0f)); }
}  // namespace

void CameraSafeArea::start() {
    if (!cam) cam = object().getComponent<engine::Camera>();
    if (!cam) return;
    const engine::Screen& s = engine::Screen::current();
    // A safe area that is the whole screen leaves the rect unset, so the camera keeps filling a
    // window that is resized or made fullscreen later.
    const bool whole = s.safeX == 0 && s.safeY == 0 && s.safeW == s.width && s.safeH == s.height;
    cam->pixelRect = whole ? glm::ivec4(0) : glm::ivec4(s.safeX, s.safeY, s.safeW, s.safeH);
}

void CanvasSafeArea::start() {
    if (!canvas)
        for (engine::Object* at = &object(); at && !canvas; at = at->parent())
            canvas = at->getComponent<engine::ui::Canvas>();
    if (!safeAreaTransform) safeAreaTransform = object().getComponent<engine::ui::RectTransform>();
}

void CanvasSafeArea::lateUpdate() {
    const engine::ui::Rect area = safeArea();
    // The area is not recorded while the panel is missing, so a panel assigned later is still
    // fitted on the next frame.
    if (area == lastSafeArea || !safeAreaTransform) return;
    lastSafeArea = area;
    const engine::Screen& s = engine::Screen::current();
    fit(*safeAreaTransform, area, {static_cast<float>(s.width), static_cast<float>(s.height)}, scaleMin, scaleMax);
}

void CanvasSafeArea::fit(engine::ui::RectTransform& panel, const engine::ui::Rect& a, glm::vec2 size,
                         glm::vec2 scaleMin, glm::vec2 scaleMax) {
    // Guards the divisions below; the panel keeps its old anchors.
    if (size.x <= 0 || size.y <= 0) return;
    const glm::vec2 lo = clamp01(scaleMin), hi = clamp01(scaleMax);
    // With a width of 2000 and a safe area from 100 to 1900, the x anchors become 0.05 and 0.95. A
    // scale of 0.5 halves each inset, giving 0.025 and 0.975.
    panel.anchorMin = {a.x / size.x * lo.x, a.y / size.y * lo.y};
    panel.anchorMax = {1 + ((a.x + a.w) / size.x - 1) * hi.x, 1 + ((a.y + a.h) / size.y - 1) * hi.y};
}
