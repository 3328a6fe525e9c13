#pragma once
// Joins the race camera's fly-in to the countdown, and logs each run's end result
// (game type, score, distance, coins paid).
// Call once at start, after the content is registered.
#include <string>

void hookUpRunParts();

// The last run's end result as logged ("FreeRide score 1234 distance 2.31 km coins 56"),
// empty before any run has ended.
const std::string& lastRunResult();
