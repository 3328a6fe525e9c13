#include "engine/core/fixed_steps.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/time.h"

namespace engine {

namespace {
// A display's interval is rarely an exact multiple of the step: this much short of a whole step
// still counts as one, so 60 Hz gives one step a frame instead of alternating zero and two.
constexpr double kSlack = 1e-3;
}  // namespace

int FixedSteps::add(double realSeconds) {
    if (realSeconds > 0) pending_ += realSeconds / Time::fixedStep;
    if (pending_ > maxCatchUp + kSlack) {
        const double excess = (pending_ - maxCatchUp) * Time::fixedStep;
        dropped_ += excess;
        pending_ = maxCatchUp;
        if (excess > 2 * longestLogged_) {
            longestLogged_ = excess;
            spdlog::warn(
                "a frame fell {:.0f} ms behind; the game skips that time instead of racing to catch "
                "up (logged again only for a stall twice as long)",
                excess * 1000);
        }
    }
    return static_cast<int>(std::floor(pending_ + kSlack));
}

void FixedSteps::take(int steps) {
    pending_ -= steps;
    if (pending_ < 0) pending_ = 0;
}

}  // namespace engine
