#pragma once
// Logs each run's end result once its results are on screen: every row of the results screen,
// named, and the mission's or the race's outcome; a run the program leaves early is reported
// as it stands ("run stopped: ..."). Call once at start.
#include <string>

void logRunResults();

// The last run's result line as logged ("run ended: FreeRide score 1234 distance 2.31 km ...
// coins 56"), empty before any run has ended or stopped.
const std::string& lastRunResult();
