/*
 * Static registry through which a scene's name leads to the function that fills a World, so add()
 * must come before the lookup.
 */
#pragma once
// Scenes are builders registered by name ("mainmenu", "village_day", ...).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

class Scenes {
public:
    using Builder = std::function<void(World&)>;
    static void add(std::string name, Builder builder);
    static bool has(const std::string& name);
    // nullptr for an unknown name; the map keeps ownership of the builder.
    static const Builder* find(const std::string& name);
    static std::vector<std::string> names();
    static void clear();

private:
    static std::map<std::string, Builder>& table();
};

}  // namespace engine
