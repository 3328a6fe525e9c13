#pragma once
// A curve of one float: keys (time, value) in rising time, linear between them and
// flat beyond the ends. The bike templates bring the front-lift curves.
#include <algorithm>
#include <vector>

struct FloatCurve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;

    float evaluate(float t) const {
        if (keys.empty()) return 0.0f;
        if (t <= keys.front().time) return keys.front().value;
        if (t >= keys.back().time) return keys.back().value;
        const auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
        const auto lo = hi - 1;
        const float span = hi->time - lo->time;
        return span > 0 ? lo->value + (hi->value - lo->value) * (t - lo->time) / span : hi->value;
    }
};
