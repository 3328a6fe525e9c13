#pragma once
// One of the garage's four tabs: paint, decals, upgrades, tyres.
#include <glm/glm.hpp>

namespace engine {
class Object;
namespace ui {
struct Image;
}
}  // namespace engine

enum class GarageTabType : int { Color = 0, Decal = 1, Upgrades = 2, Tires = 3 };

struct GarageTab {
    GarageTabType type = GarageTabType::Color;
    engine::Object* highlight = nullptr;
    engine::Object* container = nullptr;  // its first child holds the item buttons
    engine::ui::Image* icon = nullptr;
    engine::Object* button = nullptr;
};
