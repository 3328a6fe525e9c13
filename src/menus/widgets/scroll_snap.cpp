/*
 * Moves a scroll view so that one card at a time is in front. Cards are collected at start, and a
 * delayed setPositions converts their places into the normalised scroll positions that the
 * nearest-card search and the jumps rely on. A finished drag or a wheel notch chooses an index,
 * startLerp stores its target, and update eases the view there over the next frames.
 */
#include "menus/widgets/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace {
// Easing covers a fraction of the remaining distance per frame, so below this normalised distance
// the position is set to the target and the easing ends.
constexpr float kDone = 0.001f;
}  // namespace

void ScrollSnap::start() {
    scroll = object().getComponent<engine::ui::ScrollView>();
    if (!scroll) return;
    elements.clear();
    if (engine::Object* content = object().findChild(scroll->content))
        for (const auto& child : content->children())
            if (auto* e = child->getComponent<ScrollElement>()) elements.push_back(e);
    pageCount = std::max(1, static_cast<int>(elements.size()));
    const engine::Screen& screen = engine::Screen::current();
    screenRate = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    subscriptions_.clear();
    subscriptions_.push_back(scroll->dragged.subscribe([this] { OnDrag(); }));
    subscriptions_.push_back(scroll->dragFinished.subscribe([this] { OnEndDrag(); }));
    subscriptions_.push_back(scroll->wheeled.subscribe([this](int step) { OnWheel(step); }));
    // On a first start, points stays empty until this runs, and GotoTarget and startLerp return
    // early in the meantime.
    invoke(
        "setPositions", 0.1f, [this] { setPositions(); }, true);
}

void ScrollSnap::onDisable() { subscriptions_.clear(); }

void ScrollSnap::setPositions() {
    if (!scroll) return;
    totalWidth = scroll->contentSize().x;
    // The cards' view is a panel, not always the screen's width.
    const float visible = scroll->viewSize().x;
    points.clear();
    for (ScrollElement* e : elements) {
        const auto* rt = e->object().getComponent<engine::ui::RectTransform>();
        const float x = rt ? rt->anchoredPosition.x : 0.0f;
        const float w = totalWidth;
        // Converts a card's x within the content to the scroll position that centres it. With a
        // content width of 3000 and a view of 1000, x = 500 gives 0, 1500 gives 0.5 and 2500 gives
        // 1. Content no wider than the view cannot scroll, and the 0 also avoids dividing by zero.
        points.push_back(w > visible ? w / (w - visible) * (x / w - 0.5f) + 0.5f : 0.0f);
    }
    DataController* data = DataController::instance();
    const LevelType selected = data ? data->selectedLevel() : LevelType::Village;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->levelType == selected) {
            GotoTarget(static_cast<int>(i));
            return;
        }
}

float ScrollSnap::scrollPosition() const { return scroll ? scroll->normalizedPosition().x : 0.0f; }

// Jumps without easing. Both flags are cleared so that update does not pull the view back to an
// earlier target.
void ScrollSnap::GotoTarget(int index) {
    if (points.empty()) return;
    currentElement = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
    targetH = points[static_cast<std::size_t>(currentElement)];
    if (scroll) scroll->setNormalizedPosition({targetH, scroll->normalizedPosition().y});
    LerpH = LerpV = false;
    rescale(true, 1.0f);
    updatePagination();
}

void ScrollSnap::GotoLevel(LevelType levelType) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->levelType == levelType) {
            startLerp(static_cast<int>(i));
            return;
        }
}

// A tie keeps the lower index, and an empty list gives 0.
int ScrollSnap::FindNearest(float position) const {
    int nearest = 0;
    float best = INFINITY;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = std::abs(points[i] - position);
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnap::startLerp(int index) {
    if (points.empty()) return;
    currentElement = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
    targetH = targetV = points[static_cast<std::size_t>(currentElement)];
    const bool h = scroll && scroll->horizontal && snapInH;
    const bool v = scroll && scroll->vertical && snapInV;
    LerpH = h;
    LerpV = v;
    updatePagination();
    // Without an axis to ease, update returns early and would not rescale the cards, so they get
    // their final scale here.
    if (!h && !v) rescale(true, 1.0f);
}

void ScrollSnap::OnDrag() {
    // Only the first event of a drag records the starting card; OnEndDrag sets the flag again for
    // the next one.
    if (dragInit) {
        dragStartNearest = FindNearest(scrollPosition());
        dragInit = false;
    }
    LerpH = LerpV = false;
}

void ScrollSnap::OnEndDrag() {
    if (!scroll) return;
    int target = FindNearest(scrollPosition());
    const glm::vec2 v = scroll->velocity;
    // A flick counts only if the drag has not already reached another card. With a cutoff of 200,
    // a release on the starting card 2 at x velocity -300 compares 90000 with 40000 and moves on
    // to card 3.
    if (target == dragStartNearest && glm::dot(v, v) > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        // The band between 0 and 1 moves neither way.
        if (v.x < 0)
            target += 1;
        else if (v.x > 1)
            target -= 1;
        // The inner max keeps the upper bound from falling below the lower one when there are no
        // points, which std::clamp does not allow.
        target = std::clamp(target, 0, std::max(0, static_cast<int>(points.size()) - 1));
    }
    startLerp(target);
    dragInit = true;
}

// currentElement changes as soon as easing begins, so quick notches add up; startLerp clamps the
// result at both ends.
void ScrollSnap::OnWheel(int step) { startLerp(currentElement + step); }

void ScrollSnap::update() {
    if (!scroll || (!LerpH && !LerpV)) return;
    // At speed 10 a frame of 0.02 s covers 20% of the remaining way. The clamp makes frames of 0.1
    // s or longer land on the target instead of overshooting.
    const float t = std::clamp(snapSpeed * world().time().deltaTime, 0.0f, 1.0f);
    glm::vec2 p = scroll->normalizedPosition();
    if (LerpH) {
        p.x += (targetH - p.x) * t;
        if (std::abs(p.x - targetH) < kDone) {
            p.x = targetH;
            LerpH = false;
        }
    }
    if (LerpV) {
        p.y += (targetV - p.y) * t;
        if (std::abs(p.y - targetV) < kDone) {
            p.y = targetV;
            LerpV = false;
        }
    }
    scroll->setNormalizedPosition(p);
    rescale(false, t);
}

void ScrollSnap::rescale(bool immediately, float t) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const float target = static_cast<int>(i) == currentElement ? activeElementScale : inactiveElementScale;
        glm::vec3& scale = elements[i]->object().transform.localScale;
        scale = immediately ? glm::vec3(target) : scale + (glm::vec3(target) - scale) * t;
    }
}

void ScrollSnap::updatePagination() {
    if (!pagination) return;
    const auto toggles = pagination->toggles();
    // The current toggle goes on before the others go off, so the group does not pass through a
    // state with none on when it has a toggle at that index.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (static_cast<int>(i) == currentElement) toggles[i]->setIsOn(true);
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (static_cast<int>(i) != currentElement) toggles[i]->setIsOn(false);
}
