/*
 * Walks the tile chain twice from tile 0 and notes a z for each piece. Each tile has a cursor into
 * its successors, kept across both passes, so repeated visits take different branches. The length
 * after the first pass is the loop length; the second pass lays copies beyond it. The check
 * validates the indexes before it tries the same walk.
 */
#include "runs/tile_layout.h"

#include <algorithm>

namespace {
// Far more visits than any real level has; only broken data gets near it.
constexpr int kMaxVisitsPerPass = 4096;
constexpr int kMaxStartRepeatBeyondLoop = 10;
}  // namespace

TileLayout layOutTiles(const std::vector<TileMeasure>& tiles) {
    TileLayout out;
    if (tiles.empty()) {
        out.complete = false;
        return out;
    }
    std::vector<int> repeat;
    repeat.reserve(tiles.size());
    for (const TileMeasure& t : tiles) repeat.push_back(t.repeat);
    std::vector<int>& cursor = out.currentNextTileId;
    cursor.assign(tiles.size(), 0);
    const auto valid = [&](int i) { return i >= 0 && i < static_cast<int>(tiles.size()); };

    float s = 0;
    const auto place = [&](int tile, bool isTemplate) {
        out.placements.push_back({tile, s, isTemplate});
        s += tiles[static_cast<std::size_t>(tile)].length;
    };
    // One copy of the start tile just behind the loop start; it leaves S alone.
    out.placements.push_back({0, -tiles[0].length, false});

    // Example: tile 0 has length 10, repeat 1 and next {1}; tile 1 has length 20, repeat 0 and
    // next {0}. Pass one lays z 0, 10 and 20, giving a loop of 40; pass two adds one start copy at
    // 40.
    for (int pass = 0; pass < 2; ++pass) {
        int t = 0;
        for (int visits = 0;; ++visits) {
            if (visits >= kMaxVisitsPerPass) {
                out.complete = false;
                break;
            }
            const auto ti = static_cast<std::size_t>(t);
            const TileMeasure& tile = tiles[ti];
            // A cursor of 0 marks a first visit, which lays the template plus its repeats.
            if (cursor[ti] == 0) {
                place(t, true);
                for (int i = 0; i < repeat[ti]; ++i) place(t, false);
            } else {
                if (pass == 1 && t == 0) repeat[0] = std::min(repeat[0], kMaxStartRepeatBeyondLoop);
                // A later visit lays at least one copy, or a tile with repeat 0 would leave no
                // road.
                const int copies = repeat[ti] == 0 ? 1 : repeat[ti];
                for (int i = 0; i < copies; ++i) place(t, false);
            }
            const auto count = static_cast<int>(tile.nextTileTypes.size());
            int next = 0;
            if (cursor[ti] < count) {
                next = tile.nextTileTypes[static_cast<std::size_t>(cursor[ti])];
                ++cursor[ti];
            } else if (t == 0 || count == 0) {
                break;
            } else {
                next = tile.nextTileTypes[0];
                // Wraps to 1, not 0, so the template is never placed twice. Successors {2, 0} give
                // 2, 0, 2, 0.
                cursor[ti] = 1;
            }
            if (next == 0) break;
            if (!valid(next)) {
                out.complete = false;
                break;
            }
            t = next;
        }
        if (pass == 0) out.levelLength = s;
    }
    out.startTileRepeat = repeat[0];
    return out;
}

std::optional<std::string> checkTiles(const std::vector<TileMeasure>& tiles) {
    if (tiles.empty()) return "the level has no road tiles";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileMeasure& t = tiles[i];
        const std::string at = "tile " + std::to_string(i);
        // Written as a negation so that NaN fails too.
        if (!(t.length > 0)) return at + " has no length";
        if (t.repeat < 0) return at + " has a negative repeat";
        if (t.nextTileTypes.empty()) return at + " lists no next tile";
        for (int n : t.nextTileTypes)
            if (n < 0 || n >= static_cast<int>(tiles.size()))
                return at + " lists next tile " + std::to_string(n) + ", which does not exist";
    }
    const TileLayout layout = layOutTiles(tiles);
    if (!layout.complete) return "the tile chain never returns to the start tile";
    if (!(layout.levelLength > 0)) return "the loop has no length";
    return std::nullopt;
}
