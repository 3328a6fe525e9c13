/*
 * Turns pointer events into state changes and raised events for buttons, toggles and scroll views.
 * Toggles hold their group's shared state weakly and register themselves in its member list, so
 * turning one on can turn the others off. A scroll view routes drags, wheel steps and fractional
 * positions through one method that clamps the offset and moves the content; the late update calls
 * it again when the overhang has changed.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/walk.h"

namespace engine::ui {

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable) onClick.raise();
}

ToggleGroup::ToggleGroup() : state_(std::make_shared<State>(State{this, {}})) {}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : state_->members)
        if (t->isOn()) return t;
    return nullptr;
}

// Leaves the group, so that its member list does not keep a pointer to a destroyed toggle.
Toggle::~Toggle() { setGroup(nullptr); }

ToggleGroup* Toggle::group() const {
    auto g = group_.lock();
    return g ? g->owner : nullptr;
}

void Toggle::setGroup(ToggleGroup* group) {
    if (auto old = group_.lock()) std::erase(old->members, this);
    group_.reset();
    if (!group) return;
    group_ = group->state_;
    group->state_->members.push_back(this);
    if (isOn_)  // joining while on: the others give way
        for (Toggle* t : group->state_->members)
            if (t != this && t->isOn_) t->setIgnoringGroup(false);
}

void Toggle::setIgnoringGroup(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged.raise(on);
}

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    auto g = group_.lock();
    if (g && on) {
        // Loops over a copy, since a listener raised in the loop may add or remove members. The
        // others go off before this toggle goes on.
        const auto members = g->members;
        for (Toggle* t : members)
            if (t != this) t->setIgnoringGroup(false);
    }
    setIgnoringGroup(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable) return;
    auto g = group_.lock();
    // A click on the toggle that is on does nothing unless the group allows none to be on.
    if (isOn_ && g && !g->owner->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void ScrollView::setContentOffset(glm::vec2 offset) {
    Object* c = object().findChild(content);
    if (!c) {
        contentOffset = offset;
        return;
    }
    auto* rt = c->getComponent<RectTransform>();
    if (!rt) rt = &c->addComponent<RectTransform>();
    const float s = canvasScale(object());
    const Rect view = screenRect(object());
    rt->anchoredPosition = glm::vec2(0.0f);
    const Rect home = screenRect(*c);
    // Sizes are in pixels and the offset in reference units, hence the division by s. With content
    // 1000 and view 600 pixels wide at scale 2, the overhang is 200; content smaller than the view
    // gives 0 and cannot scroll.
    const glm::vec2 overhang = glm::max(glm::vec2(home.w - view.w, home.h - view.h) / s, glm::vec2(0.0f));
    offset = glm::clamp(offset, glm::vec2(0.0f), overhang);
    keptWithin_ = overhang;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    contentOffset = offset;
    rt->anchoredPosition = -offset;
}

glm::vec2 ScrollView::overhang() const {
    const Object* c = object().findChild(content);
    if (!c) return glm::vec2(0.0f);
    const float s = canvasScale(object());
    const Rect view = screenRect(object());
    const Rect area = screenRect(*c);
    return glm::max(glm::vec2(area.w - view.w, area.h - view.h) / s, glm::vec2(0.0f));
}

glm::vec2 ScrollView::contentSize() const {
    const Object* c = object().findChild(content);
    if (!c) return glm::vec2(0.0f);
    const Rect area = screenRect(*c);
    return glm::vec2(area.w, area.h) / canvasScale(object());
}

glm::vec2 ScrollView::viewSize() const {
    const Rect view = screenRect(object());
    return glm::vec2(view.w, view.h) / canvasScale(object());
}

glm::vec2 ScrollView::normalizedPosition() const {
    const glm::vec2 o = overhang();
    return {o.x > 0 ? contentOffset.x / o.x : 0.0f, o.y > 0 ? contentOffset.y / o.y : 0.0f};
}

void ScrollView::setNormalizedPosition(glm::vec2 position) { setContentOffset(position * overhang()); }

void ScrollView::lateUpdate() {
    // keptWithin_ is empty until the first clamp, so an offset set directly before that is left
    // alone.
    if (keptWithin_ && overhang() != *keptWithin_) setContentOffset(contentOffset);
}

namespace {
double realNow() { return World::exists() ? World::current().time().unscaledTime : 0.0; }
}  // namespace

void ScrollView::onScroll(const PointerEvent& e) {
    const glm::vec2 n = e.delta;
    const float along = horizontal && !vertical ? (n.x != 0 ? n.x : -n.y) : -n.y;
    if (along == 0) return;
    // A fraction of a notch still counts as one step but moves its own share: 0.25 up gives step
    // -1 and -30 units at wheelStep 120.
    const int step = std::abs(along) < 1 ? (along > 0 ? 1 : -1) : static_cast<int>(along);
    glm::vec2 move{0.0f};
    (horizontal && !vertical ? move.x : move.y) = along * wheelStep;
    setContentOffset(contentOffset + move);
    velocity = glm::vec2(0.0f);
    wheeled.raise(step);
}

void ScrollView::onBeginDrag(const PointerEvent&) {
    velocity = glm::vec2(0.0f);
    lastDragTime_ = realNow();
    dragStarted.raise();
}

void ScrollView::onDrag(const PointerEvent& e) {
    // The content follows the finger.
    const glm::vec2 move = e.delta / canvasScale(object());
    setContentOffset(contentOffset - move);
    const double now = realNow();
    const auto dt = static_cast<float>(now - lastDragTime_);
    lastDragTime_ = now;
    // Smoothed like a finger's flick: the latest moves count most.
    if (dt > 0) velocity = glm::mix(velocity, move / dt, 0.5f);
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
    dragged.raise();
}

void ScrollView::onEndDrag(const PointerEvent&) { dragFinished.raise(); }

}  // namespace engine::ui
