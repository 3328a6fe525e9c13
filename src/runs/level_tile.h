#pragma once
// One road tile template of a level; copies are new instances of the same resource.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
struct MeshShape;
}

class LevelTile : public engine::Behaviour {
public:
    engine::Object* forHighQuality = nullptr;
    engine::MeshShape* tileGround = nullptr;
    int tileType = 0;
    int repeat = 0;
    std::vector<int> nextTileTypes;
    int currentNextTileId = 0;
    // Where a copy of this tile is instantiated from.
    std::string resourcePath;

    // Along z of the ground mesh, in the mesh's own units (the object's scale is not applied).
    float tileLength() const;

    void awake() override;
};
