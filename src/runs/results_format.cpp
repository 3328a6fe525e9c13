/*
 * Turns the results screen's numbers into text, with coins building on score.
 */
#include "runs/results_format.h"

#include <cmath>
#include <cstdlib>

#include <spdlog/fmt/fmt.h>

namespace results_format {

std::string score(double value) {
    const long long whole = std::llround(value);
    const std::string digits = std::to_string(std::llabs(whole));
    std::string text = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in 12345 three remain at i = 2, giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string coins(double value) { return score(value) + "C"; }

std::string oneDecimal(double value) { return fmt::format("{:.1f}", value); }

std::string gainPercent(float gain) {
    const float p = gain * 100.0f - 100.0f;
    const long long whole = std::llround(p);
    // Plus follows the unrounded gain and minus the rounded one: 1.004 gives "+0%", 0.998 gives
    // "0%".
    return fmt::format("{}{}{}%", p > 0 ? "+" : "", whole < 0 ? "-" : "", std::llabs(whole));
}

std::string experience(int xp) { return "+" + std::to_string(xp) + " XP"; }

}  // namespace results_format
