#pragma once
// One country the player can choose; the code is what the profile stores and online
// opponents send. We ship no pictures: a flag is its colour.
#include <string>

#include <glm/vec4.hpp>

struct CountryData {
    std::string name;
    std::string code;  // two letters
    glm::vec4 flag{1.0f};
};
