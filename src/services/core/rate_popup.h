#pragma once
// The rate popup ("RateCanvas"): five stars and "no thanks". Four stars or more open the
// game's page in the app store; any answer closes it. The debug options offer it.
#include "engine/core/behaviour.h"

namespace Orvantis::Utilities {

class RatePopup : public engine::Behaviour {
public:
    static inline RatePopup* instance = nullptr;  // the popup that is open

    // Opens the popup unless one is open.
    static void Show();
    void NoThanksClicked();
    void StarClicked(int stars);

    void awake() override { instance = this; }
    void onDestroy() override;
};

}  // namespace Orvantis::Utilities
