#pragma once
// Number texts of the HUD.
#include <string>

#include <glm/glm.hpp>

namespace hud_format {

constexpr float milesPerKm = 0.6213712f;

// Whole km/h or mph rounded up; "0" for a crashed bike.
std::string speedText(float kmh, bool kmhUnit, bool crashed);
// "{0:0.00}" of the distance, then the race total when there is one.
std::string distanceText(float distance, const std::string& raceTotal);
// Colour blend done in 8-bit channels: each end clamped, scaled to 0..255 and rounded
// (halves to even), the blend truncated.
glm::vec4 lerp8(glm::vec4 from, glm::vec4 to, float t);

}  // namespace hud_format
