#pragma once
// Sets a camera's depth-texture flags when enabled and when started: the given camera, or
// the camera of its own object.
#include "engine/core/behaviour.h"
#include "engine/scene/camera.h"

namespace Orvantis::Utilities {

class CameraDepthMode : public engine::Behaviour {
public:
    engine::Camera* targetCamera = nullptr;
    int depthTextureMode = engine::DepthTextureNone;

    void onEnable() override { apply(); }
    void start() override { apply(); }

private:
    void apply();
};

}  // namespace Orvantis::Utilities
