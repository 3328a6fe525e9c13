#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

// What a camera renders besides colour, as flags: its depth, depth with normals, motion vectors.
// Recorded only: the renderer draws no such textures.
enum DepthTextureMode : int {
    DepthTextureNone = 0,
    DepthTextureDepth = 1,
    DepthTextureDepthNormals = 2,
    DepthTextureMotionVectors = 4
};

// A perspective camera; the enabled camera with the highest depth draws the scene.
struct Camera : Component {
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    bool enabled = true;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int depth = 0;
    glm::vec4 backgroundColor{0.45f, 0.6f, 0.8f, 1.0f};
    int depthTextureMode = DepthTextureNone;  // DepthTextureMode flags
    glm::ivec4 pixelRect{0, 0, 0, 0};         // x, y (from the top), width, height in pixels; no size = the screen
    // The active camera of the current world, or nullptr; asked for many times a frame, so it
    // looks through the cameras alone, not every component of the world.
    static Camera* main();
};

}  // namespace engine
