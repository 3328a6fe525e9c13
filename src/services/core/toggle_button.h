#pragma once
// A two-state button picture: the "on" object shows when on, the "off" object when off.
#include "engine/core/behaviour.h"

namespace Orvantis {

class ToggleButton : public engine::Behaviour {
public:
    engine::Object* onObject = nullptr;
    engine::Object* offObject = nullptr;
    bool isOn = false;

    void ToggleState(bool isButtonOn);
};

}  // namespace Orvantis
