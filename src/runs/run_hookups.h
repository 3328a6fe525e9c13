#pragma once
// Joins the parts that others own to the run's life: the player's and the opponent's bikes
// from their templates, the race camera on the scene's main camera with its fly-in, and a
// log line with each run's end result (game type, score, distance, coins paid).
// Call once at start, after the content is registered.
#include <string>

void hookUpRunParts();

// The last run's end result as logged ("FreeRide score 1234 distance 2.31 km coins 56"),
// empty before any run has ended.
const std::string& lastRunResult();
