#pragma once
// Global shader values (floats and texture names) that materials read by name;
// the window's renderer looks them up, headless they are only kept.
#include <map>
#include <string>

namespace engine {

struct ShaderGlobals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> textures;
    static ShaderGlobals& current();
};

}  // namespace engine
