#pragma once
// One race camera mode's settings, listed on the camera.
#include <string>

#include "core/game_types.h"

struct CameraSettings {
    std::string name;  // label only
    CameraMode mode = CameraMode::TOP;
    float fov = 60;  // vertical, degrees
};
