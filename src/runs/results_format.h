#pragma once
// Number texts of the results screen.
#include <string>

namespace results_format {

// Rounded to a whole number with thousands separators: "12,345".
std::string score(double value);
// The same followed by the coin mark: "1,167C".
std::string coins(double value);
// One digit after the decimal point: "2.5".
std::string oneDecimal(double value);
// The gain as a whole percentage: 1.2 -> "+20%", 1.04 -> "+4%", 0.949 -> "-5%".
std::string gainPercent(float gain);
// "+72 XP": experience, not coins.
std::string experience(int xp);

}  // namespace results_format
