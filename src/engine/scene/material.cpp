#include "engine/scene/material.h"

#include <spdlog/spdlog.h>

#include "engine/scene/mesh_shape.h"

namespace engine {

bool Material::setShader(std::string_view shaderName) {
    if (Shaders::has(shaderName)) {
        shader = shaderName;
        return true;
    }
    // Logged once per name: the opponent's look asks for the same missing name every frame it is set up.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(shaderName).second)
        spdlog::error("no shader '{}'; material '{}' keeps '{}'", shaderName, name, shader);
    return false;
}

void MeshMaterials::apply(float opacity) const {
    if (materials.empty() || !materials.front()) return;
    auto* shape = object().getComponent<MeshShape>();
    if (!shape) return;
    const Material& m = *materials.front();
    shape->color = glm::vec4(glm::vec3(m.color), m.color.a * opacity);
    shape->material = m.shader;
}

void Shaders::add(std::string name) { table().insert(std::move(name)); }
bool Shaders::has(std::string_view name) { return table().contains(name); }
void Shaders::clear() { table().clear(); }
std::set<std::string, std::less<>>& Shaders::table() {
    static std::set<std::string, std::less<>> names;
    return names;
}

void Textures::add(std::string path) { table().insert(std::move(path)); }
bool Textures::has(std::string_view path) { return table().contains(path); }
void Textures::clear() { table().clear(); }
std::set<std::string, std::less<>>& Textures::table() {
    static std::set<std::string, std::less<>> paths;
    return paths;
}

}  // namespace engine
