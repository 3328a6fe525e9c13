/*
 * Copies a material's look onto the MeshShape beside it, and keeps the process-wide tables of
 * shader names and texture colours this relies on. Content is registered through add() first:
 * setShader() refuses an unregistered name, while an unregistered texture path reads as white.
 */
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
    // The set is shared by all materials, so a second material asking for the same missing name is
    // not logged.
    if (reported.emplace(shaderName).second)
        spdlog::error("no shader '{}'; material '{}' keeps '{}'", shaderName, name, shader);
    return false;
}

void MeshMaterials::apply(float opacity) const {
    if (materials.empty() || !materials.front()) return;
    auto* shape = object().getComponent<MeshShape>();
    if (!shape) return;
    const Material& m = *materials.front();
    const auto texture = m.textures.find("_MainTex");
    // A named texture replaces the red, green and blue of the material's colour, even when its
    // path is unknown and gives white.
    const glm::vec3 look = texture != m.textures.end() && !texture->second.empty()
                               ? glm::vec3(Textures::colour(texture->second))
                               : glm::vec3(m.color);
    // Alpha comes from the material's colour even with a texture: 0.5 at opacity 0.5 gives 0.25.
    shape->color = glm::vec4(look, m.color.a * opacity);
    shape->material = m.shader;
}

void Shaders::add(std::string name) { table().insert(std::move(name)); }
bool Shaders::has(std::string_view name) { return table().contains(name); }
void Shaders::clear() { table().clear(); }
std::set<std::string, std::less<>>& Shaders::table() {
    // Built on first call, so it is ready even for registrations made during static
    // initialisation.
    static std::set<std::string, std::less<>> names;
    return names;
}

// Adding a path again replaces its colour.
void Textures::add(std::string path, glm::vec4 colour) { table()[std::move(path)] = colour; }
bool Textures::has(std::string_view path) { return table().contains(path); }
glm::vec4 Textures::colour(std::string_view path) {
    const auto it = table().find(path);
    return it == table().end() ? glm::vec4(1.0f) : it->second;
}
void Textures::clear() { table().clear(); }
std::map<std::string, glm::vec4, std::less<>>& Textures::table() {
    static std::map<std::string, glm::vec4, std::less<>> paths;
    return paths;
}

}  // namespace engine
