#pragma once
// The road layout as numbers: where each tile template and copy goes along +z, and the
// loop length. The level lays its scene objects from this; the data check runs it too.
#include <optional>
#include <string>
#include <vector>

struct TileMeasure {
    float length = 0;
    int repeat = 0;
    std::vector<int> nextTileTypes;
};

struct TilePlacement {
    int tile = 0;
    float z = 0;
    bool isTemplate = false;  // the template itself moves here; otherwise a new copy
};

struct TileLayout {
    std::vector<TilePlacement> placements;
    float levelLength = 0;
    int startTileRepeat = 0;             // the start tile's repeat after the second pass
    std::vector<int> currentNextTileId;  // each tile's cursor afterwards
    bool complete = true;                // false: a pass hit the bound and was cut short
};

// What breaks the layout (empty list, a tile without successors, an index out of range,
// a chain that never returns to the start tile, a loop of no length); nothing when sound.
std::optional<std::string> checkTiles(const std::vector<TileMeasure>& tiles);

// Lays two passes from the start tile; bounded so bad data cannot hang the scene load.
TileLayout layOutTiles(const std::vector<TileMeasure>& tiles);
