/*
 * Checks how experience and VIP points turn into levels, progress and change events in the
 * player's profile. The tests write through the profile object or straight into its store, and
 * reopen it where a value has to survive or be judged afresh.
 */
#include <limits>

#include "engine/log/log.h"
#include "profile_fixture.h"

namespace {

struct XpCase {
    float start;
    int xp;
    float level;
    int playerXP;
    // This marks a change event, not a whole level gained: 100 points at level 1.0 lead only to
    // 1.5 and still raise it.
    bool raised;
};

TEST_F(ProfileTest, ExperienceFollowsTheLevelCurve) {
    const XpCase cases[] = {
        {1.0f, 0, 1.0f, 0, false},      {1.0f, 100, 1.5f, 100, true}, {1.0f, 200, 2.0f, 0, true},
        {1.0f, 450, 2.5f, 250, true},   {1.0f, 1700, 4.0f, 0, true},  {2.5f, 0, 2.5f, 250, true},
        {10.0f, 10100, 11.0f, 0, true}, {3.0f, 2700, 5.0f, 0, true},
    };
    // The fraction of a level is the share of its points already earned. From 1.0, 450 points
    // spend 200 on level 1, and the remaining 250 of level 2's 500 give 2.5.
    for (const auto& c : cases) {
        data->setLevel(c.start);
        // Events raised by setting the start level are dropped, so only those of the added
        // experience are counted.
        events.clear();
        data->addXP(c.xp);
        EXPECT_NEAR(data->level(), c.level, 1e-4) << c.start << " + " << c.xp;
        EXPECT_EQ(data->playerXP(), c.playerXP) << c.start << " + " << c.xp;
        EXPECT_EQ(count("levelChanged"), c.raised ? 1 : 0) << c.start << " + " << c.xp;
    }
    for (const auto& [lvl, max] :
         {std::pair{1.0f, 200}, {2.0f, 500}, {3.0f, 1000}, {4.0f, 1700}, {5.0f, 2600}, {10.0f, 10100}})
        EXPECT_EQ(data->getMaxXpForLevel(lvl + 0.5f), max);
}

TEST_F(ProfileTest, NewPlayerStartsAtLevelOneAndLevelSurvivesReopen) {
    EXPECT_FLOAT_EQ(data->level(), 1.0f);
    EXPECT_EQ(data->playerXP(), 0);
    EXPECT_EQ(data->getMaxXpForLevel(data->level()), 200);
    data->addXP(450);
    reopen();
    EXPECT_EQ(data->playerLevel(), 2);
    EXPECT_NEAR(data->xpPercent(), 0.5f, 1e-5);
}

// A damaged level reads as a new player's: an infinite one made adding experience loop for ever.
TEST_F(ProfileTest, ALevelThatIsNoLevelReadsAsLevelOne) {
    for (const float stored : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(), 1e30f, 5000.0f, 0.0f, -3.0f}) {
        // The value goes straight into the store, past the setter, and the log capture starts
        // before the level is read so that it sees the warning.
        store().setFloat("playerLevel", stored);
        reopen();
        const engine::LogCapture log;
        EXPECT_FLOAT_EQ(data->level(), 1.0f) << stored;
        EXPECT_TRUE(log.contains("bad value under \"playerLevel\"")) << stored;
        data->addXP(450);
        EXPECT_FLOAT_EQ(data->level(), 2.5f) << stored;
    }
}

TEST_F(ProfileTest, VipLevelsAndProgressFollowTheThresholds) {
    const std::pair<int, int> levels[] = {{0, 0},   {9, 0},   {10, 1},  {49, 1},  {50, 2},
                                          {100, 3}, {250, 4}, {499, 4}, {500, 5}, {9999, 5}};
    for (const auto& [points, vip] : levels) {
        data->setVipPoint(points);
        EXPECT_EQ(data->playerVipLevel(), vip) << points;
    }
    const std::pair<int, float> progress[] = {{0, 0.0f}, {10, 0.2f}, {30, 0.3f}, {500, 1.0f}, {600, 1.0f}};
    for (const auto& [points, fill] : progress) {
        data->setVipPoint(points);
        EXPECT_NEAR(data->getVipProgress(), fill, 1e-5) << points;
    }
    // Levels outside the table are answered too: above the last one gives the top threshold, and a
    // negative one gives 1.
    EXPECT_EQ(data->getMaxVipPointForVipLevel(7), 500);
    EXPECT_EQ(data->getMaxVipPointForVipLevel(-1), 1);
    EXPECT_EQ(data->getMaxVipPointForVipLevel(2), 100);
}

TEST_F(ProfileTest, VipLevelEventOnlyWhenTheLevelRises) {
    // Setting 48 points passes the first threshold of 10 without an event. Adding one makes 49,
    // still level 1, and the next reaches 50 and level 2.
    data->setVipPoint(48);
    data->addVipPoint(1);
    EXPECT_EQ(count("vipLevelChanged"), 0);
    data->addVipPoint(1);
    EXPECT_EQ(count("vipLevelChanged"), 1);
    reopen();
    EXPECT_EQ(data->vipPoint(), 50);
}

}  // namespace
