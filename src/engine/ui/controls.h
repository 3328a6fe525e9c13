#pragma once
// Interactive controls. Each also needs a Graphic (or is hit through itself) to take pointer hits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

struct Button : Component, PointerHandler {
    bool isInteractable = true;
    Event<> onClick;

    bool interactable() const override { return isInteractable; }
    void onPointerClick(const PointerEvent&) override;
};

class Toggle;

// At most one toggle of a group is on; with allowSwitchOff=false one always stays on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    ToggleGroup();
    std::vector<Toggle*> toggles() const { return state_->members; }
    Toggle* activeToggle() const;

private:
    friend class Toggle;
    struct State {
        ToggleGroup* owner;
        std::vector<Toggle*> members;
    };
    std::shared_ptr<State> state_;  // toggles hold it weakly, so either side may die first
};

class Toggle : public Component, public PointerHandler {
public:
    bool isInteractable = true;
    Event<bool> onValueChanged;

    ~Toggle() override;
    bool isOn() const { return isOn_; }
    // Raises onValueChanged only on a change; in a group, switching on turns the others off.
    void setIsOn(bool on);
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    bool interactable() const override { return isInteractable; }
    void onPointerClick(const PointerEvent&) override;

private:
    // Sets the value (raising onValueChanged on a change) without turning the group's others off.
    void setIgnoringGroup(bool on);
    bool isOn_ = false;
    std::weak_ptr<ToggleGroup::State> group_;
};

// Scrolls its child named `content` by dragging; the scroll view's rect clips its
// descendants when drawn. contentOffset is in reference units: how far the content has
// moved left/up, kept within the content's overhang, also when a resized window or a changed
// content moves the ends.
struct ScrollView final : Behaviour, PointerHandler {
    bool vertical = true;
    bool horizontal = false;
    std::string content = "content";
    glm::vec2 contentOffset{0.0f};

    // How fast the last drag moved the content, reference units a second (negative x: the
    // content moves left, towards the later cards).
    glm::vec2 velocity{0.0f};
    Event<> dragStarted;    // a finger began to drag the content
    Event<> dragged;        // the content has followed it
    Event<> dragFinished;   // and lifted
    Event<int> wheeled;     // the mouse wheel turned: notches on towards the end (+), back (-)
    float wheelStep = 120;  // reference units the content moves a notch

    void setContentOffset(glm::vec2 offset);  // clamps and moves the content
    // The offset as a fraction of the overhang on each axis: 0 at the start, 1 at the end.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    glm::vec2 contentSize() const;  // reference units
    glm::vec2 viewSize() const;     // reference units
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    bool handlesScroll() const override { return true; }
    // A notch away from the user goes back towards the start, as a page scrolls up; a
    // horizontal view takes the vertical wheel too.
    void onScroll(const PointerEvent& e) override;
    void lateUpdate() override;

private:
    glm::vec2 overhang() const;
    double lastDragTime_ = 0;
    std::optional<glm::vec2> keptWithin_;  // the overhang the offset was last clamped to, once set
};

}  // namespace engine::ui
