#pragma once
// A texture a camera renders into (mirrors, bike pictures). Released textures are kept as a
// flag so a late reader sees that it is gone instead of a dangling pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct RenderTexture {
    RenderTexture() = default;
    RenderTexture(std::string name, int width, int height, bool released = false)
        : name(std::move(name)), width(width), height(height), released(released) {}

    std::string name;
    int width = 256;
    int height = 256;
    bool released = false;
    int depthBits = 16;
    std::vector<std::uint8_t> pixels;  // RGBA8, rows top first, after a render; empty before

    void release() {
        released = true;
        pixels = {};
    }

    // A texture of that size from the pool of temporaries (a new one when none is free).
    static std::shared_ptr<RenderTexture> getTemporary(int width, int height, int depthBits);
    // Hands a temporary back to the pool; its pixels are dropped and it may be given out again.
    static void releaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Forgets every free temporary (a test starts with an empty pool).
    static void clearTemporaryPool();
};

// Beside a Camera: where it renders; empty = the screen.
struct CameraTarget : Component {
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
