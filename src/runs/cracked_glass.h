#pragma once
// The cracked-glass picture of the cockpit overlays, drawn once: we ship no pictures.
#include <cstdint>
#include <vector>

// RGBA8 rows top to bottom; cracks radiate from the impact point (fractions of the size).
std::vector<std::uint8_t> crackedGlassPixels(int width, int height, float impactX, float impactY);
