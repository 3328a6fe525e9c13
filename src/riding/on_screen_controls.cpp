/*
 * Binding an element gives it a ControlPointer, reusing one it already has, and fills its
 * callbacks with calls into the input controller. Held controls pair down with up so that each
 * press is ended by its release, while camera and pause act on a complete click.
 */
#include "riding/on_screen_controls.h"

#include "riding/input_controller.h"

ControlPointer& bindOnScreenControl(engine::Object& element, OnScreenControl control, InputController& input) {
    auto* p = element.getComponent<ControlPointer>();
    if (!p) p = &element.addComponent<ControlPointer>();
    // The callbacks copy this raw pointer and do not own the controller, so it has to outlive
    // their last call.
    InputController* in = &input;
    // Clearing all four first lets an element be bound again to another control without keeping,
    // say, the wheel's drag.
    p->down = p->up = p->click = nullptr;
    p->drag = nullptr;
    switch (control) {
        case OnScreenControl::Gas:
            p->down = [in] { in->gasPressed(); };
            p->up = [in] { in->gasReleased(); };
            break;
        case OnScreenControl::Brake:
            p->down = [in] { in->brakePressed(); };
            p->up = [in] { in->brakeReleased(); };
            break;
        case OnScreenControl::SteerLeft:
            p->down = [in] { in->steerLeftPressed(true); };
            p->up = [in] { in->steerLeftPressed(false); };
            break;
        case OnScreenControl::SteerRight:
            p->down = [in] { in->steerRightPressed(true); };
            p->up = [in] { in->steerRightPressed(false); };
            break;
        case OnScreenControl::Wheel:
            // Holding the wheel suspends its return to the middle, so the drag below is not worked
            // against.
            p->down = [in] { in->steerPressed(true); };
            p->up = [in] { in->steerPressed(false); };
            p->drag = [in](glm::vec2 d) { in->steerDragged(d); };
            break;
        case OnScreenControl::FrontLift:
            p->down = [in] { in->frontLiftPointerDown(); };
            p->up = [in] { in->frontLiftPointerUp(); };
            break;
        case OnScreenControl::Nitro:
            p->down = [in] { in->nitroPointerDown(); };
            p->up = [in] { in->nitroPointerUp(); };
            break;
        case OnScreenControl::Camera: p->click = [in] { in->toggleCamera(true); }; break;
        case OnScreenControl::Pause: p->click = [in] { in->pauseClicked(); }; break;
    }
    return *p;
}
