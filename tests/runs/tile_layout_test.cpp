/*
 * Lays out small sets of road tiles, each given as length, repeat count and next tiles, and
 * compares the resulting positions and level length with sums worked out by hand. `zOf` pulls one
 * tile's templates or copies out of a layout, and the last test feeds broken sets to `checkTiles`.
 */
#include <gtest/gtest.h>

#include "runs/tile_layout.h"

namespace {

// Keeps the order of the placements, so comparing whole lists checks that order too.
std::vector<float> zOf(const TileLayout& l, int tile, bool isTemplate) {
    std::vector<float> out;
    for (const auto& p : l.placements)
        if (p.tile == tile && p.isTemplate == isTemplate) out.push_back(p.z);
    return out;
}

// Tile 0 fills 0 to 300 with its template and two copies, tile 1 takes 300 to 350, tile 2 and its
// copy 350 to 510. Copies of the start tile then go on at 510 and 610, and one lies before the
// loop at -100.
TEST(TileLayout, ThreeTilesLoopAndRoadBeyondIt) {
    const TileLayout l = layOutTiles({{100, 2, {1}}, {50, 0, {2}}, {80, 1, {0}}});
    EXPECT_EQ(l.levelLength, 510.0f);
    EXPECT_EQ(zOf(l, 0, true), std::vector<float>{0});
    EXPECT_EQ(zOf(l, 1, true), std::vector<float>{300});
    EXPECT_EQ(zOf(l, 2, true), std::vector<float>{350});
    EXPECT_EQ(zOf(l, 0, false), (std::vector<float>{-100, 100, 200, 510, 610}));
    EXPECT_EQ(zOf(l, 1, false), std::vector<float>{});
    EXPECT_EQ(zOf(l, 2, false), std::vector<float>{430});
}

TEST(TileLayout, StartTileRepeatsBeyondTheLoop) {
    struct Case {
        int repeat;
        std::size_t copiesInLoop, copiesBeyond;
        int repeatAfter;
    };
    // The copies beyond the loop follow the repeat count but stay between 1 and 10, while the
    // level length uses the full count: 15 repeats give 10 * 16 + 20 = 180.
    for (const Case c : {Case{15, 15, 10, 10}, Case{0, 0, 1, 0}, Case{3, 3, 3, 3}}) {
        const TileLayout l = layOutTiles({{10, c.repeat, {1}}, {20, 0, {0}}});
        const std::vector<float> copies = zOf(l, 0, false);
        std::size_t inLoop = 0, beyond = 0;
        for (float z : copies) {
            if (z >= 0 && z < l.levelLength) ++inLoop;
            if (z >= l.levelLength) ++beyond;
        }
        EXPECT_EQ(inLoop, c.copiesInLoop) << "repeat " << c.repeat;
        EXPECT_EQ(beyond, c.copiesBeyond) << "repeat " << c.repeat;
        EXPECT_EQ(l.startTileRepeat, c.repeatAfter) << "repeat " << c.repeat;
        EXPECT_EQ(l.levelLength, 10.0f * static_cast<float>(c.repeat + 1) + 20.0f);
    }
}

// The next list {2, 0} is taken in turn: tile 1 leads to tile 2 first and back to the start on its
// second visit.
TEST(TileLayout, TileReachedAgainPlacesOnlyItsRepeats) {
    // 0 -> 1 -> 2 -> 1 -> 0: tile 1 is visited twice in the first pass.
    const TileLayout l = layOutTiles({{10, 0, {1}}, {20, 2, {2, 0}}, {5, 0, {1}}});
    EXPECT_EQ(zOf(l, 1, true).size(), 1u);
    EXPECT_EQ(zOf(l, 1, false).size(), 4u) << "2 on the first visit, 2 (not 3) on the second";
}

TEST(TileLayout, BrokenTileDataIsNamed) {
    struct Case {
        std::vector<TileSpec> tiles;
        const char* problem;
    };
    const std::vector<Case> cases{
        {{}, "no road tiles"},
        {{{10, 0, {}}}, "lists no next tile"},
        {{{10, 0, {3}}}, "does not exist"},
        {{{0, 0, {0}}}, "has no length"},
        {{{10, 0, {1}}, {10, 0, {2}}, {10, 0, {1}}}, "never returns"},
    };
    for (const Case& c : cases) {
        const auto problem = checkTiles(c.tiles);
        ASSERT_TRUE(problem) << c.problem;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
    // The valid set from the first test must report no problem.
    EXPECT_FALSE(checkTiles({{100, 2, {1}}, {50, 0, {2}}, {80, 1, {0}}}));
}

}  // namespace
