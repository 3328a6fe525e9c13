#include "engine/ui/controls.h"

#include <algorithm>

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
            if (t != this && t->isOn_) t->setSilently(false);
}

void Toggle::setSilently(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged.raise(on);
}

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    auto g = group_.lock();
    if (g && on) {
        const auto members = g->members;
        for (Toggle* t : members)
            if (t != this) t->setSilently(false);
    }
    setSilently(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable) return;
    auto g = group_.lock();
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
    const glm::vec2 overhang = glm::max(glm::vec2(home.w - view.w, home.h - view.h) / s, glm::vec2(0.0f));
    offset = glm::clamp(offset, glm::vec2(0.0f), overhang);
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    contentOffset = offset;
    rt->anchoredPosition = -offset;
}

void ScrollView::onDrag(const PointerEvent& e) {
    // The content follows the finger.
    setContentOffset(contentOffset - e.delta / canvasScale(object()));
}

}  // namespace engine::ui
