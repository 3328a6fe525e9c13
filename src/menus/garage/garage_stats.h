#pragma once
// What the showroom's stat bars and labels show for a bike: fills of the base and upgraded
// values, and the value texts.
#include <array>
#include <string>

class CarData;

namespace garage_stats {

enum Stat : int { TopSpeed = 0, Acceleration, Handling, Braking, Nitro };

struct Bar {
    float baseFill = 0;
    float upgradedFill = 0;
    std::string value;
};

// In the order of Stat.
std::array<Bar, 5> bars(const CarData& car);

}  // namespace garage_stats
