#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Named animation states and parameters; records what was asked of it.
struct Animator : Component {
    bool enabled = true;
    std::string state;
    float speed = 1.0f;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> bools;
    std::vector<std::string> triggers;  // fired, in order
    void play(std::string_view name) { state = name; }
    void setTrigger(std::string_view name) { triggers.emplace_back(name); }
    void setBool(std::string_view name, bool v) { bools[std::string(name)] = v; }
    void setFloat(std::string_view name, float v) { floats[std::string(name)] = v; }
};

}  // namespace engine
