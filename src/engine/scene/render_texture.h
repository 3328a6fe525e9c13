#pragma once
// A texture a camera renders into (mirrors). Released textures are kept as a flag so a
// late reader sees that it is gone instead of a dangling pointer.
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;
    bool released = false;
    void release() { released = true; }
};

// Beside a Camera: where it renders; empty = the screen.
struct CameraTarget : Component {
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
