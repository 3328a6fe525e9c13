/*
 * Turns one stored random draw into a group number. The draw and the pinned group are read from
 * the device preferences on first use and then cached; GroupID looks at the pin first, so a pinned
 * test needs no draw.
 */
#include "services/analytics/ab_test.h"

#include <cmath>
#include <random>

#include "services/core/device_prefs.h"

namespace Orvantis {

float UniformRandom() {
    static std::mt19937 generator{std::random_device{}()};
    // 24 random bits: every value is exact in a float and below 1.
    std::uniform_int_distribution<std::uint32_t> bits(0, (1u << 24) - 1);
    return static_cast<float>(bits(generator)) / static_cast<float>(1u << 24);
}

float ABTest::RandomNumber() {
    if (randomNumberCache >= 0) return randomNumberCache;
    const std::string key = "abr_" + Name;
    // Draws are never negative, so -1 can stand for nothing stored.
    randomNumberCache = DevicePrefs::GetFloat(key, -1);
    if (randomNumberCache >= 0) return randomNumberCache;
    randomNumberCache = UniformRandom();
    DevicePrefs::SetFloat(key, randomNumberCache);
    return randomNumberCache;
}

int ABTest::CustomGroupID() {
    if (customGroupID <= -2) customGroupID = DevicePrefs::GetInt("abcustom_" + Name, -1);
    return customGroupID;
}

void ABTest::setCustomGroupID(int value) {
    if (value > GroupCount) return;
    customGroupID = value;
    DevicePrefs::SetInt("abcustom_" + Name, value);  // every write is committed at once
}

int ABTest::GroupID() {
    if (CustomGroupID() >= 0) return customGroupID;
    const float random = RandomNumber();
    // With Percent 0.5 and GroupCount 2, a draw of 0.1 gives 0.4, rounded up to group 1; 0.3 gives
    // 1.2, so group 2; 0.6 is outside.
    if (random < Percent) return static_cast<int>(std::ceil(random / Percent * static_cast<float>(GroupCount)));
    return 0;
}

}  // namespace Orvantis
