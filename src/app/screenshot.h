#pragma once
#include <filesystem>

namespace engine {
class World;
class SceneRenderer;
}

namespace app {

// Draws the current frame (scene and interface) through the off-screen renderer and writes it as PNG.
bool writeScreenshot(engine::World& world, engine::SceneRenderer& renderer, int width, int height,
                     const std::filesystem::path& file);

}  // namespace app
