#pragma once
// One seeded generator for the whole game, with save/restore of its state:
// the online traffic is laid out from a seed and must not disturb the rest.
#include <random>

namespace engine {

class Random {
public:
    using State = std::mt19937;
    static constexpr unsigned kStartSeed = 12345u;  // the seed a game without --seed starts from

    static void initState(unsigned seed) { gen() = std::mt19937(seed); }
    static State state() { return gen(); }
    static void setState(const State& s) { gen() = s; }

    // Integer range: max excluded (min returned when max <= min).
    static int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen());
    }
    // Float range: both ends included.
    static float range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * value();
    }
    // [0, 1], both ends included.
    static float value() {
        return static_cast<float>(gen()() - std::mt19937::min()) /
               static_cast<float>(std::mt19937::max() - std::mt19937::min());
    }

private:
    static std::mt19937& gen() {
        static std::mt19937 g{kStartSeed};
        return g;
    }
};

}  // namespace engine
