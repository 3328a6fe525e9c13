#pragma once
// The frame-rate rule: the screen's refresh rate (60 when unknown) as the engine's target,
// applied again after every scene change, resume and full-screen advert.
#include <vector>

#include "engine/core/event.h"

namespace Orvantis::Utilities {

class SetFrameRate {
public:
    static inline int targetFrameRate = 0;  // 0 or less: the screen's refresh rate at Register

    static void Register();  // a load hook
    static int TargetFrameRate() { return targetFrameRate; }
    static void setTargetFrameRate(int value);

private:
    static void apply();
    static inline std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Orvantis::Utilities
