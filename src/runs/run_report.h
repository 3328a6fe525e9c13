#pragma once
// Logs each run's end result (game type, score, distance, coins paid) once its results are
// on screen. Call once at start.
#include <string>

void logRunResults();

// The last run's end result as logged ("FreeRide score 1234 distance 2.31 km coins 56"),
// empty before any run has ended.
const std::string& lastRunResult();
