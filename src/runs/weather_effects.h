#pragma once
// The weather's scene content: the "Effects/Rain" and "Effects/Snow" templates that a run
// creates for its weather, the race camera's lens effects (water drops, snow, the lightning
// flash) and the lightning object of the scenes that have one.
class CameraController;
namespace engine {
class Object;
class World;
}  // namespace engine

void registerWeatherEffects();
// Under the camera's object, inactive until the weather shows them.
void addLensEffects(engine::Object& camera, CameraController& controller);
void addLightning(engine::World& world);
