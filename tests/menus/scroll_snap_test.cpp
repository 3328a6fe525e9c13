#include <gtest/gtest.h>

#include "../engine/ui_fixture.h"
#include "core/data_controller.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/lookup.h"
#include "menus/widgets/scroll_snap.h"

namespace {

constexpr float kFrame = 1 / 60.0f;

// Five level cards 480 apart in a 1280-wide carousel, with a pagination dot per card.
struct ScrollSnapTest : ::testing::Test, UiWorld {
    engine::ui::ScrollView* view = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<engine::ui::Toggle*> dots;

    ScrollSnapTest() {
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        DataController::resetClassState();
        world.createObject("DataController")->addComponent<DataController>();
        DataController::instance()->setSelectedLevel(LevelType::City);
        engine::Object* carousel = element(root, "levels", {0, 100}, {1280, 400});
        view = &carousel->addComponent<engine::ui::ScrollView>();
        view->horizontal = true;
        view->vertical = false;
        engine::Object* content = element(carousel, "content", {0, 0}, {2400, 400});
        engine::Object* dotsRow = element(root, "dots", {0, 600}, {400, 30});
        auto& group = dotsRow->addComponent<engine::ui::ToggleGroup>();
        const LevelType levels[] = {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City,
                                    LevelType::Winter2};
        for (int i = 0; i < 5; ++i) {
            engine::Object* card = content->createChild("card");
            card->addComponent<engine::ui::RectTransform>().setAnchored({0, 0.5f}, {240.0f + 480.0f * i, 0},
                                                                        {400, 380});
            card->addComponent<ScrollElement>().levelType = levels[i];
            engine::Object* dot = element(dotsRow, "dot", {40.0f * i, 0}, {20, 20});
            auto& t = dot->addComponent<engine::ui::Toggle>();
            t.setGroup(&group);
            dots.push_back(&t);
        }
        snap = &carousel->addComponent<ScrollSnap>();
        snap->pagination = &group;
        run(0.2f);  // the cards' places are taken 0.1 s after the start
    }
    ~ScrollSnapTest() override { DataController::resetClassState(); }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }
    // A drag that ends near `position` with the given flick.
    void flick(float position, glm::vec2 velocity) {
        snap->OnDrag();
        view->setNormalizedPosition({position, 0});
        view->velocity = velocity;
        snap->OnEndDrag();
        run(2.0f);
    }
    float point(int i) const { return snap->points.at(static_cast<std::size_t>(i)); }
};

TEST_F(ScrollSnapTest, OpensOnTheStoredLevelsCard) {
    EXPECT_EQ(snap->currentElement, 3);
    EXPECT_NEAR(view->normalizedPosition().x, std::clamp(point(3), 0.0f, 1.0f), 1e-4f);
    EXPECT_TRUE(dots[3]->isOn());
}

TEST_F(ScrollSnapTest, FlicksAroundTheThresholdsMoveAtMostOneCard) {
    const struct {
        float velocityX, velocityY;
        int card;
    } cases[] = {
        {-250, 0, 3},    // past the cut-off, leftwards: forward
        {-150, 0, 2},    // under the cut-off: back to the nearest
        {250, 0, 1},     // rightwards: back
        {0.5f, 300, 2},  // the band from 0 to 1 moves neither way
        {1.0f, 300, 2}, {1.5f, 300, 1}, {0.0f, 300, 2},
    };
    for (const auto& c : cases) {
        snap->GotoTarget(2);
        flick(point(2), {c.velocityX, c.velocityY});
        EXPECT_EQ(snap->currentElement, c.card) << c.velocityX << "," << c.velocityY;
        EXPECT_NEAR(view->normalizedPosition().x, std::clamp(point(c.card), 0.0f, 1.0f), 0.002f);
        EXPECT_TRUE(dots[static_cast<std::size_t>(c.card)]->isOn());
    }
}

TEST_F(ScrollSnapTest, ADragThatEndsOnAnotherCardSnapsThereWithoutTheFlick) {
    snap->GotoTarget(1);
    flick(point(3) - 0.01f, {-400, 0});
    EXPECT_EQ(snap->currentElement, 3);
    snap->GotoTarget(4);
    flick(point(4), {-400, 0});  // the last card stays the last
    EXPECT_EQ(snap->currentElement, 4);
}

// The wheel over a card reaches the carousel through the card: a notch towards the user goes
// on a card, away goes back, and the ends hold.
TEST_F(ScrollSnapTest, EachNotchOfTheMouseWheelMovesOneCard) {
    const struct {
        float notches;
        int card;
    } steps[] = {{-1, 3}, {-1, 4}, {-1, 4}, {1, 3}, {2, 1}};
    snap->GotoTarget(2);
    for (const auto& step : steps) {
        engine::ui::scroll(world, "menu/levels", {0, step.notches});
        run(2.0f);
        EXPECT_EQ(snap->currentElement, step.card) << step.notches;
        EXPECT_NEAR(view->normalizedPosition().x, std::clamp(point(step.card), 0.0f, 1.0f), 0.002f);
        EXPECT_TRUE(dots[static_cast<std::size_t>(step.card)]->isOn());
    }
}

TEST_F(ScrollSnapTest, GoesToALevelsCard) {
    snap->GotoLevel(LevelType::Desert);
    run(2.0f);
    EXPECT_EQ(snap->currentElement, 1);
    snap->GotoLevel(LevelType::Desert2);  // no card: nothing moves
    run(0.5f);
    EXPECT_EQ(snap->currentElement, 1);
}

}  // namespace
