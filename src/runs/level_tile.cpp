/*
 * Removes a tile's high-quality extras at quality level 1 or below and takes the tile's length
 * from its ground mesh.
 */
#include "runs/level_tile.h"

#include "core/data_controller.h"
#include "engine/scene/mesh_shape.h"

float LevelTile::tileLength() const { return tileGround ? tileGround->size.z : 0.0f; }

void LevelTile::awake() {
    if (forHighQuality && DataController::qualityLevel() <= 1) {
        forHighQuality->destroy();
        forHighQuality = nullptr;
    }
}
