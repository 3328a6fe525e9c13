#pragma once
// The developer's tools of a build that has them, started when the game starts with its
// debug console: the console's options and their link to the player data, and the debug
// scenes (the capture studio, the rider test rigs) with a console entry each.
namespace engine {
class World;
}

void startDebugTools();
// The capture studio: the player's bike under studio lights, captured once at start and
// every frame while R has capturing on.
void registerCaptureStudio();

inline constexpr const char* kCaptureStudioScene = "capturestudio";
