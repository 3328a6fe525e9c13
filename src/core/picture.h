#pragma once
// A picture made at run time (a rendered bike, a downloaded or profile picture): RGBA8 rows, top first.
#include <cstdint>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
