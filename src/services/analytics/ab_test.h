#pragma once
// An A/B test: the device draws one random number per test, once, and keeps it in the device
// preferences, so it stays in its group for as long as they live; a tester may pin a group
// by hand (a custom group).
#include <string>

#include "services/core/orvantis_settings.h"

namespace Orvantis {

// A uniform draw in [0, 1), for a test's or an experiment's random number.
float UniformRandom();

class ABTest {
public:
    explicit ABTest(const ABTestElement& element)
        : Percent(element.Percent), Name(element.Name), GroupCount(element.GroupCount) {}

    float Percent = 0;
    std::string Name;
    int GroupCount = 0;
    float randomNumberCache = -1;  // -1 until known
    int customGroupID = -2;        // -2 or less: not read yet

    // Read under "abr_" + name, drawn and stored the first time.
    float RandomNumber();
    bool IsInTest() { return RandomNumber() < Percent; }
    // The tester's group, -1 or less for none.
    int CustomGroupID();
    // Kept (and stored) only up to GroupCount; -2 clears the override.
    void setCustomGroupID(int value);
    // 0 outside the test, 1 to GroupCount inside; a custom group wins.
    int GroupID();
};

}  // namespace Orvantis
