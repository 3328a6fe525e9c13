#pragma once
// What the intro scene holds, from data/scenario.json: the stretch of road, the bike and the
// traffic of the cinematic, its light, sounds and clips, and the objects to warm up first.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/animation.h"

struct ScenarioProp {
    std::string name;      // the object's name, which clips and the warm-up list use
    std::string resource;  // instantiated from here
    glm::vec3 at{0.0f};
    glm::vec3 eulerAngles{0.0f};
    bool active = true;
};

struct ScenarioContent {
    glm::vec4 background{0, 0, 0, 1};
    glm::vec3 ambient{0.5f};
    glm::vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 sunAngles{50.0f, -30.0f, 0.0f};
    float fieldOfView = 55.0f;
    std::string reflection;  // the cube map of the global reflection
    std::string music;
    std::string engineSound;
    std::vector<std::string> road;  // tile resources laid end to end from z = 0
    std::vector<ScenarioProp> props;
    std::vector<std::string> warmUp;  // prop names, in order
    std::vector<engine::AnimationClip> clips;

    // Reads and checks the file; a content error names the file and entry.
    static ScenarioContent load(const std::string& file = "scenario.json");
    static const ScenarioContent& current();
    static void setCurrent(ScenarioContent content);
};
