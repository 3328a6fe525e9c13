#pragma once
#include <filesystem>

#include <SDL2/SDL.h>

namespace engine {
class World;
class SceneRenderer;
}  // namespace engine

namespace app {

// Draws the current frame (scene and interface) through the off-screen renderer and writes it as PNG.
bool writeScreenshot(engine::World& world, engine::SceneRenderer& renderer, int width, int height,
                     const std::filesystem::path& file);

// Reads back what the window's renderer holds (before it is presented), at the renderer's output
// size, and writes it as PNG.
bool writeWindowScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace app
