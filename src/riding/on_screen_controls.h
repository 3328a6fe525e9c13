#pragma once
// Binds the run's on-screen controls (interface elements of the control layouts) to the
// input's operations, so a touch or the mouse on them steers, accelerates and brakes.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/ui/pointer.h"

class InputController;

enum class OnScreenControl { Gas, Brake, SteerLeft, SteerRight, Wheel, FrontLift, Nitro, Camera, Pause };

// Forwards the pointer events of its element.
struct ControlPointer : engine::Component, engine::ui::PointerHandler {
    std::function<void()> down, up, click;
    std::function<void(glm::vec2)> drag;

    void onPointerDown(const engine::ui::PointerEvent&) override {
        if (down) down();
    }
    void onPointerUp(const engine::ui::PointerEvent&) override {
        if (up) up();
    }
    void onPointerClick(const engine::ui::PointerEvent&) override {
        if (click) click();
    }
    void onDrag(const engine::ui::PointerEvent& e) override {
        if (drag) drag(e.delta);
    }
    bool handlesDrag() const override { return static_cast<bool>(drag); }
};

ControlPointer& bindOnScreenControl(engine::Object& element, OnScreenControl control, InputController& input);
