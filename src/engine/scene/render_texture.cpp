/*
 * Keeps the pool behind getTemporary() and releaseTemporary(). A texture goes in with its pixels
 * dropped and its released flag set, and comes out only for a request of exactly the same width,
 * height and depth.
 */
#include "engine/scene/render_texture.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::shared_ptr<RenderTexture>>& freeTemporaries() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height, int depthBits) {
    auto& pool = freeTemporaries();
    const auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& t) {
        return t->width == width && t->height == height && t->depthBits == depthBits;
    });
    if (it != pool.end()) {
        // Copied before the erase, which destroys the pool's own pointer.
        auto texture = *it;
        pool.erase(it);
        // release() set the flag on the way in, and renderCamera() refuses a texture that still
        // has it.
        texture->released = false;
        return texture;
    }
    auto texture = std::make_shared<RenderTexture>();
    texture->name = "TempBuffer";
    texture->width = width;
    texture->height = height;
    texture->depthBits = depthBits;
    return texture;
}

void RenderTexture::releaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = freeTemporaries();
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;  // handed back twice
    texture->release();
    pool.push_back(texture);
}

void RenderTexture::clearTemporaryPool() { freeTemporaries().clear(); }

}  // namespace engine
