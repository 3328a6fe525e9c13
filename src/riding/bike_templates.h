#pragma once
// The bike and rider templates and the effect templates, read from data/bike_models.json
// and registered as resources: "Cars/<model>", "Driver/<rider>", "Effects/muzzle",
// "Effects/exhaust"; plus the shader names and the decal textures the paint can use.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// One transform of a template, with a box when it has a size.
struct TemplateNode {
    std::string name;
    std::string parent;  // "" = the template's root
    glm::vec3 at{0.0f};
    glm::vec3 turn{0.0f};  // local Euler angles, degrees
    glm::vec3 size{0.0f};  // zero = no box
    std::string
        material;  // material kind: color, tire, chrome, frame, seat, light, stop, decal, suit, helmet, visor, skin
    std::optional<glm::vec4> colour;  // overrides the material's default colour
};

struct BikeModelTemplate {
    std::string model;
    std::string frame;
    glm::vec3 scale{1.0f};
    glm::vec4 frameColour{0.15f, 0.15f, 0.17f, 1.0f};
    float baseSpeed = 20;
};

struct RiderTemplate {
    std::string name;
    glm::vec4 suit{0.2f}, helmet{0.1f}, visor{0.05f}, skin{0.8f, 0.6f, 0.5f, 1.0f};
    float scale = 1;
};

// A suit the catalogue's bikes dress their rider in ("Driver/Textures/body_v<n>", "helmet_v<n>").
struct SuitTemplate {
    glm::vec4 body{0.2f}, helmet{0.1f};
};

struct ParticleTemplate {
    float emissionRate = 20, lifetime = 0.3f, speed = 3, size = 0.1f, spread = 0.2f;
    glm::vec4 color{1.0f};
    glm::vec3 direction{0, 0, -1};
    bool loop = true;
};

struct BikeTemplates {
    std::vector<std::string> shaders;
    std::vector<std::string> decals;  // folders; texture "Decals/<folder>/decal"
    std::map<std::string, std::vector<TemplateNode>, std::less<>> frames;
    std::vector<BikeModelTemplate> bikes;
    std::vector<TemplateNode> riderSkeleton;
    std::vector<RiderTemplate> riders;
    std::vector<SuitTemplate> suits;  // by the catalogue's suit index
    ParticleTemplate muzzle, exhaust;

    // Reads and checks data/bike_models.json; throws engine::data::ContentError naming the entry.
    static BikeTemplates load();
    // Every model must have a template, every rider type a rider and every suit index a suit
    // (the install is broken otherwise).
    void checkCovers(const std::vector<std::string>& models, const std::vector<std::string>& riderNames,
                     const std::vector<int>& suitIndices = {}) const;
    // Registers the resources, shaders and textures.
    void registerAll() const;

    const BikeModelTemplate* bike(std::string_view model) const;
};

// Loads, checks against the bike catalogue and registers; call once at start.
void registerBikeTemplates();
