/*
 * Stores the given state and switches the two picture objects, skipping a null one.
 */
#include "services/core/toggle_button.h"

namespace Orvantis {

void ToggleButton::ToggleState(bool isButtonOn) {
    isOn = isButtonOn;
    if (onObject) onObject->setActive(isOn);
    if (offObject) offObject->setActive(!isOn);
}

}  // namespace Orvantis
