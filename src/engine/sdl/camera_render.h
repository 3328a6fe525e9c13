#pragma once
// Renders one camera once into a texture, off screen: the pixels a mirror or an interface
// picture shows.
namespace engine {

class World;
struct Camera;
struct RenderTexture;

// Draws `world` from `camera` (enabled or not) into the texture's pixels, cleared to the
// camera's background colour first. False (and logged) for a released texture, a bad size
// or a renderer failure; the pixels are then left as they were.
bool renderCamera(World& world, const Camera& camera, RenderTexture& texture);

}  // namespace engine
