// The coach overlay on the menu scene as the game builds it: typed lines, the spotlight after
// them, the pass-through control over the target, and the flags the coach clears.
#include <gtest/gtest.h>

#include <string>

#include "../menus/menu_scene_fixture.h"
#include "career/tutorial/trainer_controller.h"
#include "engine/scene/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menus/garage/garage_controller.h"
#include "menus/widgets/text_typer.h"

namespace {

struct Trainer : MenuSceneTest {
    TrainerController& coach() { return *TrainerController::instance(); }
    const std::string& label() { return coach().label->text; }
    // A line counts as being typed for as long as the typer would still let it be skipped.
    bool typing() { return coach().textTyper->IsSkippable(); }
    // The background carries a material instance only while the spotlight is on, so its presence
    // serves as the sign.
    bool spotlit() { return coach().background->materialInstance != nullptr; }
    void tapBox() {
        engine::ui::click(world, "TrainerScreen/container/box");
        frames(1);
    }
    // Frames until the coach types its next line (or a second has passed).
    void untilTyping() {
        for (int i = 0; i < 90 && !typing(); ++i) frames(1);
    }
    // A player who has a name and a level but no coaching behind them, on the home screen.
    void home() {
        knownPlayer();
        // Switches the opening scenario off before the menu is built, so the only steps on screen
        // are those a test displays itself.
        prefs().setBool("trainingScenario", false);
        openMenu();
        frames(5);
    }
    // A target of its own canvas, centred on that screen pixel, counting its clicks.
    engine::ui::Image& target(glm::vec2 pixel, int& clicks) {
        engine::Object* canvas = world.createObject("TargetCanvas");
        // Without scaling, one canvas unit is one screen pixel, so the position handed in is where
        // the target really lies.
        canvas->addComponent<engine::ui::Canvas>().scaleWithScreen = false;
        engine::Object* b = canvas->createChild("target");
        b->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, pixel, {40, 40});
        auto& image = b->addComponent<engine::ui::Image>();
        // The handler keeps a reference to the caller's counter, which therefore has to outlive
        // the last click on the target.
        b->addComponent<engine::ui::Button>().onClick.add([&clicks] { ++clicks; });
        return image;
    }
    // A running total over the coach's life, 0 while it has no audio source; callers compare two
    // readings.
    long printClicks() {
        const auto* source = coach().object().getComponent<engine::AudioSource>();
        return source ? source->playCount : 0;
    }
};

TEST_F(Trainer, TheFirstStepTypesItsLinesThenSendsTheNewPlayerToTheGarage) {
    prefs().setString("name", "Rider");  // a name but no bike yet
    openMenu();
    ASSERT_TRUE(TrainerController::isOpen());
    EXPECT_EQ(coach().currentType, TrainingTypes::Scenario);
    EXPECT_EQ(coach().dialogueLines.size(), 4u);
    EXPECT_NE(coach().dialogueLines.front().find("<color=#3366FF>Rider</color>"), std::string::npos)
        << "the name in blue";
    untilTyping();
    ASSERT_TRUE(typing());
    frames(3);
    EXPECT_FALSE(label().empty());
    tapBox();
    EXPECT_FALSE(typing()) << "a tap while typing completes the line";
    EXPECT_NE(label().find("<color=#3366FF>Rider</color>"), std::string::npos) << label();
    EXPECT_TRUE(coach().touchToContinue->object().activeSelf());
    // A line leaves the queue when its typing starts: four before the first, three while the first
    // stands, two once the second is being typed.
    EXPECT_EQ(coach().dialogueLines.size(), 3u) << "and does not advance";
    tapBox();
    EXPECT_TRUE(typing()) << "the next tap types the next line";
    EXPECT_EQ(coach().dialogueLines.size(), 2u);
    // Each line takes two taps, one to complete it and one to move on. These complete the second
    // line and start the third; the two further down complete the third and start the fourth,
    // which empties the queue.
    tapBox();
    tapBox();
    EXPECT_FALSE(spotlit());
    tapBox();
    EXPECT_TRUE(prefs().getBool("trainingScenario", true));
    tapBox();
    EXPECT_TRUE(coach().dialogueLines.empty()) << "the fourth line";
    EXPECT_TRUE(spotlit()) << "with it the garage button is pointed out";
    EXPECT_EQ(prefs().getInt("Landing_GarageButtonShown"), 1);
    // 70 frames are about 1.17 s, enough for the circle to close and the pass-through to appear.
    frames(70);
    // The mask takes its radius as a share of the screen height: 80 of 720 is about 0.11.
    EXPECT_FLOAT_EQ(coach().maskMaterial->floats.at("_Radius"), 80.0f / 720.0f);
    engine::Object* pass = world.find("TrainerScreen/container/eventButton");
    ASSERT_TRUE(pass && pass->activeSelf());
    const glm::vec2 garage = engine::ui::screenRect(*world.find("MainMenu/container/garage")).center();
    EXPECT_LT(glm::distance(engine::ui::screenRect(*pass).center(), garage), 1.0f)
        << "the pass-through lies over the garage button";
    EXPECT_FALSE(prefs().getBool("trainingScenario", true)) << "the step is seen, and the garage button answers again";
    // The press lands on the coach's own control, not on the garage button, so the garage opens
    // only if the coach hands the press on.
    engine::ui::click(world, "TrainerScreen/container/eventButton");
    frames(10);
    EXPECT_TRUE(GarageController::isOpen()) << "the press went through to the garage button";
    EXPECT_FALSE(TrainerController::isOpen());
}

TEST_F(Trainer, AStepWithLinesPointsAtItsTargetOnlyAfterTheLastLine) {
    home();
    int clicks = 0;
    engine::ui::Image& spot = target({1000, 200}, clicks);
    TrainerController::display(TrainingTypes::NewMap, nullptr, 60, true, 0);  // a step is replaced by the next
    TrainerController::display(TrainingTypes::Map, &spot, 100, true, 0);
    untilTyping();
    // Every round taps twice, to complete a line and to move on. The spotlight has to be off at
    // the start of all three rounds and on after the sixth tap.
    for (int line = 0; line < 3; ++line) {
        EXPECT_FALSE(spotlit()) << line;
        tapBox();
        tapBox();
    }
    EXPECT_TRUE(spotlit());
    frames(70);
    engine::Object* pass = world.find("TrainerScreen/container/eventButton");
    ASSERT_TRUE(pass->activeSelf());
    // Upper right quarter: the pass-through is radius + 110 wide and radius + 43 high, over the target.
    EXPECT_EQ(coach().currentTargetPos, glm::vec3(-210, -143, 0));
    // screenRect answers in pixels, so the size is divided by the canvas scale before it is
    // compared: a radius of 100 gives 100 + 110 = 210 wide and 100 + 43 = 143 high.
    const engine::ui::Rect r = engine::ui::screenRect(*pass);
    const float scale = engine::ui::canvasScale(*pass);
    EXPECT_NEAR(r.w / scale, 210, 0.5f);
    EXPECT_NEAR(r.h / scale, 143, 0.5f);
    EXPECT_LT(glm::distance(r.center(), glm::vec2(1000, 200)), 1.0f);
    EXPECT_TRUE(world.find("TrainerScreen/container/arrow")->activeSelf());
    engine::ui::click(world, "TrainerScreen/container/eventButton");
    EXPECT_EQ(clicks, 1);
    frames(10);
    EXPECT_FALSE(TrainerController::isOpen());
}

TEST_F(Trainer, AStepWithoutLinesPointsAtItsTargetAfterHalfASecond) {
    home();
    int clicks = 0;
    engine::ui::Image& spot = target({300, 500}, clicks);
    TrainerController::display(TrainingTypes::FirstRaceFromMap, &spot, 100, true, 0);
    // 25 frames are about 0.42 s, just short of the half second; ten more bring it to about 0.58
    // s.
    frames(25);
    EXPECT_FALSE(spotlit());
    EXPECT_FALSE(coach().box->object().activeSelf()) << "no dialogue box without lines";
    frames(10);
    EXPECT_TRUE(spotlit());
    // The signs are mirrored against the upper right target: the offset points from the target
    // back towards the middle of the screen, here to the right and up.
    EXPECT_EQ(coach().currentTargetPos, glm::vec3(210, 143, 0)) << "lower left quarter";
}

TEST_F(Trainer, TypingClicksForEveryCharacterButBlanksAndNeverWithTheSoundOff) {
    home();
    const std::string line = text("training_17");
    long letters = 0;
    // Counts what should be heard: blanks and line breaks are typed in silence, so "a b" would
    // make two clicks.
    for (char ch : line) letters += ch != ' ' && ch != '\n';
    for (float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        DataController::instance()->setSfxVolume(volume);
        TrainerController::display(TrainingTypes::SelfMoto, nullptr, 60, true, 0);
        untilTyping();
        // Read as soon as typing starts, since the total still holds the clicks of earlier lines.
        const long before = printClicks();
        // The line is left to type itself out, because a tap would complete it at once and cut the
        // clicks short. 240 frames, four seconds, bound the wait.
        for (int i = 0; i < 240 && typing(); ++i) frames(1);
        ASSERT_FALSE(typing());
        EXPECT_EQ(label(), line);
        EXPECT_EQ(printClicks() - before, volume > 0 ? letters : 0);
        tapBox();
        frames(10);
        EXPECT_FALSE(TrainerController::isOpen()) << "after its only line the step closes";
    }
}

}  // namespace
