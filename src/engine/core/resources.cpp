/*
 * Keeps one program-wide map from path to factory and builds objects from it in the current world.
 * Paths are added first; instantiate() then looks one up, runs its factory and activates the
 * result.
 */
#include "engine/core/resources.h"

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

std::map<std::string, Resources::Factory, std::less<>>& Resources::table() {
    static std::map<std::string, Factory, std::less<>> t;
    return t;
}
// Adding a path again replaces its factory.
void Resources::add(std::string path, Factory factory) { table()[std::move(path)] = std::move(factory); }
bool Resources::has(std::string_view path) { return table().find(path) != table().end(); }

Object* Resources::instantiate(std::string_view path, Object* parent) {
    auto it = table().find(path);
    if (it == table().end()) {
        spdlog::error("no resource at '{}'", path);
        return nullptr;
    }
    // World::current() throws when no World exists. A factory may return nullptr, which is handed
    // on to the caller.
    Object* o = it->second(World::current(), parent);
    if (o) o->setActive(true);
    return o;
}
void Resources::clear() { table().clear(); }

}  // namespace engine
