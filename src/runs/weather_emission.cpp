#include "runs/weather_emission.h"

#include <array>

namespace {
// Snow thins out at level 2: that level's budget goes to other effects.
constexpr std::array<WeatherEmission, 4> kByLevel{{
    {500, 200, 500, false},
    {1500, 300, 1500, true},
    {2000, 500, 1000, true},
    {3000, 1000, 3000, true},
}};
}  // namespace

WeatherEmission weatherEmission(int qualityLevel) {
    if (qualityLevel < 0 || qualityLevel >= static_cast<int>(kByLevel.size())) return kByLevel[0];
    return kByLevel[static_cast<std::size_t>(qualityLevel)];
}
