#pragma once
// A small scene the front end can always show: a four-lane road in perspective,
// a box bike with traffic, a camera, a light, fog and the sample interface layout
// (data/ui/test_scene.json; a broken file throws data::ContentError). The app starts on it until
// the game's scenes exist; tests and benchmarks render it.
namespace engine {

class World;

inline constexpr const char* kTestSceneName = "test_scene";
void buildTestScene(World& world);

}  // namespace engine
