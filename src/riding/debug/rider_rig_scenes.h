#pragma once
// The rider test scenes: every bike of the catalogue in a row on a floor, posed with a rider
// by the rig (`Test` or the full-body `Test1`), the main camera on the last bike's hood mount,
// an overview camera beside it, and the screen capture (R) for pictures of the pose.
inline constexpr const char* kRiderRigScene = "ridertest";
inline constexpr const char* kRiderRigFullBodyScene = "ridertest_fullbody";

void registerRiderRigScenes();
