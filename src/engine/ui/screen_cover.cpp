/*
 * Tells whether a single image hides the whole screen. Each candidate is judged alone, so two
 * images covering half each do not count.
 */
#include "engine/ui/screen_cover.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/walk.h"

namespace engine::ui {

namespace {
constexpr float kCoveringAlpha = 0.5f;

bool covers(const Object& o, const Rect& screen) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return false;
    const auto* image = o.getComponent<Image>();
    // A spotlight leaves a hole; a part fill or a scaled element leaves the rest open.
    if (!image || image->materialInstance || image->clampedFill() < 1.0f || o.transform.localScale.x != 1.0f)
        return false;
    // Both alphas multiply: a colour alpha of 0.8 in a group at 0.6 gives 0.48, which does not
    // cover.
    if (image->color.a * effectiveAlpha(o) < kCoveringAlpha) return false;
    const Rect r = screenRect(o);
    return r.x <= screen.x && r.y <= screen.y && r.x + r.w >= screen.x + screen.w && r.y + r.h >= screen.y + screen.h;
}
}  // namespace

bool screenCovered(World& world) {
    const Screen& s = Screen::current();
    const Rect screen{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // Without a size the edge tests would mean nothing, so the answer is no.
    if (screen.w <= 0 || screen.h <= 0) return false;
    for (const Canvas* c : world.findObjectsOfType<Canvas>()) {
        const Object& top = c->object();
        if (covers(top, screen)) return true;
        // The search stops at the canvas object's direct children; a full-screen image nested
        // deeper is not found.
        for (const auto& child : top.children())
            if (covers(*child, screen)) return true;
    }
    return false;
}

}  // namespace engine::ui
