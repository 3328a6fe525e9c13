/*
 * Holds the program's scene builders in one map keyed by name, created on first use; World looks
 * them up here when it builds a scene.
 */
#include "engine/core/scenes.h"

namespace engine {

std::map<std::string, Scenes::Builder>& Scenes::table() {
    static std::map<std::string, Builder> t;
    return t;
}
void Scenes::add(std::string name, Builder builder) { table()[std::move(name)] = std::move(builder); }
bool Scenes::has(const std::string& name) { return table().count(name) > 0; }
// The pointer leads into the map: adding other names leaves it valid, clear() does not.
const Scenes::Builder* Scenes::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}
// Sorted by name, as the map keeps them, not in the order of adding.
std::vector<std::string> Scenes::names() {
    std::vector<std::string> out;
    for (const auto& [n, b] : table()) out.push_back(n);
    return out;
}
void Scenes::clear() { table().clear(); }

}  // namespace engine
