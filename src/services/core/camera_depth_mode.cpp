/*
 * Writes the flags to the target camera; a camera found on the own object is remembered.
 */
#include "services/core/camera_depth_mode.h"

namespace Orvantis::Utilities {

void CameraDepthMode::apply() {
    if (!targetCamera) targetCamera = object().getComponent<engine::Camera>();
    if (targetCamera) targetCamera->depthTextureMode = depthTextureMode;
}

}  // namespace Orvantis::Utilities
