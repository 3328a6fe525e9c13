#pragma once
// A bike's paint, decal and tyre options. Ownership is kept per bike under
// "carItems_" + model + "_" + type(), so the type texts are part of the profile.
#include <string>

#include <glm/vec4.hpp>

namespace engine {
class Object;
}

struct GarageItem {
    int price = 0;                                // coins; 0 or less = free
    int index = 0;                                // position in the bike's option list, numbered at start-up
    engine::Object* selected = nullptr;           // the item button's "selected" marker
    engine::Object* relatedGameObject = nullptr;  // the item's button

    virtual ~GarageItem() = default;
    virtual std::string type() const = 0;

protected:
    GarageItem() = default;
    GarageItem(const GarageItem&) = default;
    GarageItem& operator=(const GarageItem&) = default;
};

struct CarColor : GarageItem {
    glm::vec4 mainColor{0, 0, 0, 1};
    glm::vec4 specColor{1, 1, 1, 1};
    float reflection = 1;
    std::string type() const override { return "color"; }
};

struct CarDecal : GarageItem {
    std::string folder = "0";  // "0" = no decal; else the texture "Decals/" + folder + "/decal"
    glm::vec4 color{1, 1, 1, 1};
    std::string type() const override { return "decal"; }
};

struct CarTire : GarageItem {
    glm::vec4 mainColor{0, 0, 0, 1};
    glm::vec4 specColor{1, 1, 1, 1};
    float reflection = 1;
    std::string type() const override { return "tire"; }
};
