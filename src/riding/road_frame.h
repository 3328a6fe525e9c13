#pragma once
// The road: along +z, x across it, four lanes numbered 0..3 from the left.
#include <array>
#include <optional>

namespace road {
inline constexpr std::array<float, 4> laneX{-4.5f, -1.45f, 1.45f, 4.5f};
inline constexpr float laneHalfWidth = 1.45f;

// The first lane whose band holds x; none when x is between bands.
inline std::optional<int> laneOf(float x) {
    for (int i = 0; i < static_cast<int>(laneX.size()); ++i)
        if (laneX[i] - laneHalfWidth < x && x < laneX[i] + laneHalfWidth) return i;
    return std::nullopt;
}
}  // namespace road
