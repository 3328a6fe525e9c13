// The top bar's balances and level, with their count-up animations.
#include <cmath>

#include "core/game_colors.h"
#include "engine/ui/graphics.h"
#include "menu_scene_fixture.h"
#include "menus/hub/shared_menus_controller.h"

namespace {

// Call openWith before touching bar, which stays null until then. It writes the coins and level to
// the preferences first, so the menu already shows them when it opens.
struct TopBarTest : MenuSceneTest {
    SharedMenusController* bar = nullptr;
    void openWith(int coins, float level) {
        knownPlayer();
        prefs().setInt("coins", coins);
        prefs().setFloat("playerLevel", level);
        openMenu();
        bar = SharedMenusController::instance();
    }
    // Rounds to whole frames at 60 per second, so 0.25 becomes 15 frames.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    DataController& data() { return *DataController::instance(); }
};

// Tolerance per channel, alpha included, since a frame rarely lands exactly on a colour of the
// pulse.
bool near(glm::vec4 a, glm::vec4 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.03f))); }

TEST_F(TopBarTest, CoinsCountUpWithAGreenPulseAndOneCountingSound) {
    openWith(1000, 1.0f);
    EXPECT_EQ(bar->coinsLabel->text, "1,000");
    const long sounds = plays(AudioType::COIN_COUNTING);
    data().AddCoins(500, "TEST");
    seconds(0.25f);
    // A quarter of the way through a one-second count: 1000 + 500 * 0.25 = 1125. The colour is
    // halfway to its peak at half a second.
    EXPECT_EQ(bar->coinsLabel->text, "1,125");
    EXPECT_TRUE(near(bar->coinsLabel->color, glm::mix(GameColors::coinColor, GameColors::valueIncreaseColor, 0.5f)));
    seconds(0.25f);
    EXPECT_TRUE(near(bar->coinsLabel->color, GameColors::valueIncreaseColor)) << "the pulse peaks at half a second";
    seconds(0.6f);
    EXPECT_EQ(bar->coinsLabel->text, "1,500");
    EXPECT_EQ(bar->coinsLabel->color, GameColors::coinColor);
    EXPECT_EQ(plays(AudioType::COIN_COUNTING), sounds + 1);

    data().AddCoins(-300, "TEST");
    seconds(0.5f);
    EXPECT_TRUE(near(bar->coinsLabel->color, GameColors::valueDecreaseColor));
    seconds(0.6f);
    EXPECT_EQ(bar->coinsLabel->text, "1,200");
    EXPECT_EQ(plays(AudioType::COIN_COUNTING), sounds + 1) << "no sound when coins go down";
}

// The later changes arrive 0.3 s apart, while the earlier count is still running. The label must
// end on 1000 + 500 - 300 + 50 = 1250, not on the target of an older count.
TEST_F(TopBarTest, OverlappingCountUpsEndOnTheTrueBalance) {
    openWith(1000, 1.0f);
    data().AddCoins(500, "TEST");
    seconds(0.3f);
    data().AddCoins(-300, "TEST");
    seconds(0.3f);
    data().AddCoins(50, "TEST");
    seconds(2.0f);
    EXPECT_EQ(bar->coinsLabel->text, "1,250");
    EXPECT_EQ(bar->oldCoins, 1250);
    EXPECT_EQ(bar->coinsLabel->color, GameColors::coinColor);

    data().AddTickets(3, "TEST");
    seconds(0.2f);
    data().AddTickets(-2, "TEST");
    seconds(2.0f);
    // The player starts with one ticket: 1 + 3 - 2 = 2.
    EXPECT_EQ(bar->ticketsLabel->text, "2");
}

// The shown level is the whole part of the counted value, which climbs from 4.9 to 5.2 and crosses
// 5 between the two checks.
TEST_F(TopBarTest, TheLevelTurnsOverWhenTheBarPassesItsEnd) {
    openWith(1000, 4.9f);
    EXPECT_EQ(bar->levelLabel->text, "4");
    data().setLevel(5.2f);
    seconds(0.2f);
    EXPECT_EQ(bar->levelLabel->text, "4");
    seconds(0.3f);
    EXPECT_EQ(bar->levelLabel->text, "5");
    EXPECT_LT(bar->levelBar->fillAmount, 0.2f) << "the bar starts again near its beginning";
    seconds(0.6f);
    EXPECT_EQ(bar->levelLabel->text, "5");
    // At level 5.2 the fill is 0.248, so it is not simply the fraction 0.2.
    EXPECT_NEAR(bar->levelBar->fillAmount, 0.248f, 1e-4f);
}

TEST_F(TopBarTest, TheNameFollowsThePlayerData) {
    openWith(1000, 1.0f);
    EXPECT_EQ(bar->usernameLabel->text, "Rider");
    data().setPlayerName("Ayla");
    EXPECT_EQ(bar->usernameLabel->text, "Ayla");
}

}  // namespace
