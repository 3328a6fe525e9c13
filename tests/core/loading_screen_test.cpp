/*
 * Checks the overlay shown before a race, from the texts and cards it fills in to the pixels it
 * draws. Each test edits the current race in the shared catalogue, or the online game data, and
 * then calls the static display function, which reads that state and fills the one overlay of the
 * world. The data therefore has to be set before the call, and a later change shows only after
 * another one.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/graphics.h"
#include "online/multiplayer_connection.h"
#include "support/picture_file.h"
#include "support/temp_dir.h"

namespace {

// The overlay over the shipped race catalogue, with the current race under the test's control.
class LoadingScreen : public testing::Test {
protected:
    // The store becomes current before the data controller is created, so the profile starts empty
    // and in memory. The class state is cleared first because it outlives a single test.
    LoadingScreen() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        MultiplayerConnection::resetClassState();
        engine::Localization::instance().setLanguage("English");
        world.createObject("DataController")->addComponent<DataController>();
        RaceCatalogue catalogue = RacingController::load();
        // The same rating for every racer makes the expected card values plain sums, whichever
        // rival a test picks.
        for (RacerData& racer : catalogue.racers) racer.vehiclePR = 300;
        // The object is created inactive so that the catalogue is in place before the controller
        // becomes active.
        engine::Object* races = world.createObject("RacingController", nullptr, false);
        races->addComponent<RacingController>().setCatalogue(std::move(catalogue));
        races->setActive(true);
        loading = &LoadingController::create(world);
    }
    ~LoadingScreen() override { MultiplayerConnection::resetClassState(); }

    // This is a reference into the live catalogue, so an edit through it is what the next display
    // call reads.
    RaceData& race() { return *RacingController::instance()->currentRace(); }
    static bool shown(const RacerLoadingUI& card) { return card.container->activeSelf(); }
    // The names come in card order, and hidden cards are left out even though they may still hold
    // an old text.
    std::vector<std::string> shownRivals() const {
        std::vector<std::string> names;
        for (const RacerLoadingUI& card : loading->racers)
            if (shown(card)) names.push_back(card.name->text);
        return names;
    }

    engine::World world;
    LoadingController* loading = nullptr;
};

TEST_F(LoadingScreen, RivalRatingsAddSeventyTimesTheDifficultyRoundedToEven) {
    // The base is 300: 0.5 adds 35 for 335. The other two end on a half, 317.5 and 324.5, and go
    // to the even neighbours 318 and 324, where rounding halves up would give 325.
    for (const auto& [difficulty, shownRating] : {std::pair{0.5f, "335"}, {0.25f, "318"}, {0.35f, "324"}}) {
        race().racers = {RacerLabels::Racer1};
        race().difficulty = difficulty;
        LoadingController::display(true, false);
        EXPECT_EQ(loading->racers[0].pr->text, shownRating) << difficulty;
    }
}

TEST_F(LoadingScreen, ShowsACardPerRivalAndTheRaceTexts) {
    race().racers = {RacerLabels::Racer1, RacerLabels::Racer2};
    race().raceMode = RaceMode::NoNitro;
    race().prizeCoin = 12500;
    LoadingController::display(true, false);
    EXPECT_TRUE(LoadingController::isOpen());
    EXPECT_TRUE(loading->racingContainer->activeSelf());
    EXPECT_FALSE(loading->loadingContainer->activeSelf());
    const auto* catalogue = RacingController::instance();
    EXPECT_EQ(shownRivals(),
              (std::vector<std::string>{catalogue->getRacerDataFromName(RacerLabels::Racer1)->avatar.name,
                                        catalogue->getRacerDataFromName(RacerLabels::Racer2)->avatar.name}));
    EXPECT_TRUE(loading->vsContainer->activeSelf());
    EXPECT_TRUE(shown(loading->player));
    EXPECT_FALSE(shown(loading->opponent));
    EXPECT_EQ(loading->prize->text, "12,500");
    EXPECT_EQ(loading->title->text, engine::Localization::instance().get("race_opt_nonitro"));
    EXPECT_EQ(loading->comment->text, engine::Localization::instance().get("race_comment_nonitro"));
    EXPECT_EQ(loading->player.level->text, "Level 1");

    // The same overlay is filled a second time, so the cards of the two earlier rivals have to be
    // hidden again, along with the versus sign.
    race().racers.clear();
    LoadingController::display(true, false);
    EXPECT_TRUE(shownRivals().empty());
    EXPECT_FALSE(loading->vsContainer->activeSelf());

    LoadingController::hide();
    EXPECT_FALSE(LoadingController::isOpen());
}

TEST_F(LoadingScreen, ThePlainOverlayLeavesTheRaceCardsAsTheyWere) {
    race().racers = {RacerLabels::Racer1};
    LoadingController::display(true, false);
    LoadingController::hide();
    LoadingController::display(false, false);
    EXPECT_TRUE(loading->loadingContainer->activeSelf());
    EXPECT_FALSE(loading->racingContainer->activeSelf());
    // The plain overlay switches only the containers. The rival's card keeps its own active flag,
    // although the container around it is off.
    EXPECT_EQ(shownRivals().size(), 1u);
}

TEST_F(LoadingScreen, OddRacesFillWhatTheyCanAndNeverCrash) {
    // More rivals than cards, and a label the catalogue has no racer for.
    race().racers = {RacerLabels::Racer1, RacerLabels::Racer2, RacerLabels::Racer3, RacerLabels::Racer4,
                     RacerLabels::Racer5, RacerLabels::Racer6, RacerLabels::Racer7};
    RaceCatalogue trimmed = RacingController::load();
    std::erase_if(trimmed.racers, [](const RacerData& r) { return r.label == RacerLabels::Racer2; });
    // Only the racers are replaced and the race still lists the removed label, so looking it up
    // finds nothing.
    RacingController::instance()->racers = trimmed.racers;
    LoadingController::display(true, false);
    // The cards are all in use except that of the missing racer. It stays hidden in its own place,
    // and the rivals behind it do not move up.
    EXPECT_EQ(shownRivals().size(), LoadingController::kRivalCards - 1);
    EXPECT_FALSE(shown(loading->racers[1]));

    // An online opponent from a country we do not list shows no flag.
    GameData game;
    game.Opponent.Name = "Rival";
    game.Opponent.Country = "ZZ";
    game.Opponent.Level = 7;
    // The opponent comes from this shared game data and not from the catalogue, so it has to be
    // set before the online display.
    MultiplayerConnection::GameData = game;
    LoadingController::display(true, true);
    EXPECT_TRUE(shown(loading->opponent));
    EXPECT_EQ(loading->opponent.name->text, "Rival");
    EXPECT_EQ(loading->opponent.level->text, "Level 7");
    EXPECT_FALSE(loading->opponent.flag->object().activeSelf());
    // The cards filled by the career race just before must be gone, because an online race has a
    // single opponent with a card of its own.
    EXPECT_TRUE(shownRivals().empty());
    EXPECT_EQ(loading->prize->text, "");
}

}  // namespace

namespace {

// What a player sees before a career race: drawn off screen, kept with LANESPLIT_PICTURES.
TEST_F(LoadingScreen, TheRaceOverlayDrawsTheCardsOnScreen) {
    race().racers = {RacerLabels::Racer1, RacerLabels::Racer2, RacerLabels::Racer3};
    LoadingController::display(true, false);
    world.frame(1 / 60.0f);
    // The layout works from this shared screen size, so it has to equal the surface size for the
    // pixel positions below to fall on the cards.
    engine::Screen::current() = {1280, 720, 0, 0, 1280, 720};
    engine::OffscreenSurface surface(1280, 720);
    engine::InterfaceRenderer(surface.renderer()).draw(world);
    test::TempDir dir;
    const auto file = test::pictureFolder(dir.path()) / "loading_race.png";
    ASSERT_TRUE(surface.savePng(file));
    const test::Picture picture(file);
    ASSERT_TRUE(picture);
    // The rivals' cards sit on the right half, the player's on the left: both differ from the backdrop.
    EXPECT_FALSE(picture.same(1000, 200, 640, 700));
    // Both checks compare with (640, 700), at the bottom centre, a spot that has to stay free of
    // cards if the layout changes.
    EXPECT_FALSE(picture.same(200, 360, 640, 700));
}

}  // namespace
