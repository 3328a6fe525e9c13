#pragma once
// The road's height profile along the loop: keys (t in [0, 1], height), linear between them.
#include <algorithm>
#include <utility>
#include <vector>

struct RoadCurve {
    std::vector<std::pair<float, float>> keys;  // sorted by t

    float evaluate(float t) const {
        if (keys.empty()) return 0;
        if (t <= keys.front().first) return keys.front().second;
        if (t >= keys.back().first) return keys.back().second;
        const auto hi =
            std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
        const auto lo = hi - 1;
        const float span = hi->first - lo->first;
        const float f = span > 0 ? (t - lo->first) / span : 0;
        return lo->second + (hi->second - lo->second) * f;
    }
};
