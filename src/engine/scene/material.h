#pragma once
// Materials of drawn shapes: a named material with a shader and named values, shared
// by the shapes that list it. apply() copies the look our renderer can show (main
// colour, see-through amount) onto the shape of the same object.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

struct Material {
    std::string name;    // e.g. "color (Instance)"
    std::string shader;  // e.g. "Car/Body"
    glm::vec4 color{1.0f};
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> textures;  // empty name = no texture
    int renderQueue = -1;  // drawing order of see-through things; -1 = the shader's own

    // A shader that is not registered keeps the current one (logged once per name).
    bool setShader(std::string_view shaderName);
};

// The materials of the shape on this object (the renderer's own material instances).
struct MeshMaterials : Component {
    std::vector<std::shared_ptr<Material>> materials;
    // Writes the first material's colour and shader name onto the object's MeshShape, its
    // main texture's colour ("_MainTex") in place of the colour when it has one;
    // `opacity` scales its alpha (see-through looks).
    void apply(float opacity = 1.0f) const;
};

// Shader names the content ships; only these can be switched to.
class Shaders {
public:
    static void add(std::string name);
    static bool has(std::string_view name);
    static void clear();

private:
    static std::set<std::string, std::less<>>& table();
};

// Texture resources by path ("Decals/flame/decal"); our renderer shows them as colour.
class Textures {
public:
    static void add(std::string path, glm::vec4 colour = glm::vec4(1.0f));
    static bool has(std::string_view path);
    // The colour a texture stands for (white for an unknown path).
    static glm::vec4 colour(std::string_view path);
    static void clear();

private:
    static std::map<std::string, glm::vec4, std::less<>>& table();
};

}  // namespace engine
