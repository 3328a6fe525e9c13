#pragma once
// Glowing flares at fixed points of a level (stop lights, beacons): billboards made from a
// template, shown and hidden together, always turned to the main camera while shown.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
struct MeshShape;
}

struct GameStopFlare {
    engine::Transform* container = nullptr;  // where the flare sits
    engine::Transform* flare = nullptr;      // the billboard made by prepare()
    engine::MeshShape* renderer = nullptr;
};

class GameFlareController : public engine::Behaviour {
public:
    std::vector<GameStopFlare> flares;
    std::string flarePrefab;  // resource path of one billboard
    bool _isOn = false;

    void prepare();
    void toggle(bool isOn);

    void update() override;
};
