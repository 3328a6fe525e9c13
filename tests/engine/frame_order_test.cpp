/*
 * Pins the order in which a world calls the hooks of its behaviours, and when creation,
 * destruction, activation and scene loads take effect. Recorder components append a line to one
 * shared log from each hook; a test sets up objects, runs frames and compares the log. Changes
 * made from inside a hook matter most here, since they happen while the world is walking its
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/world.h"

using engine::Behaviour;
using engine::World;

namespace {

// Global because recorders still write to it while being destroyed, which can happen after a test
// body has ended; SetUp empties it for the next test.
std::vector<std::string> g_log;

// Logs its tag and the hook's name, and then lets a test act from inside update() through
// onUpdate. The tag is read when the hook runs, so changing it beforehand shows in the log.
struct Recorder : Behaviour {
    std::string tag;
    std::function<void(Recorder&)> onUpdate;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void awake() override { g_log.push_back(tag + ".awake"); }
    void onEnable() override { g_log.push_back(tag + ".enable"); }
    void start() override { g_log.push_back(tag + ".start"); }
    void update() override {
        g_log.push_back(tag + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { g_log.push_back(tag + ".late"); }
    void onDisable() override { g_log.push_back(tag + ".disable"); }
    void onDestroy() override { g_log.push_back(tag + ".destroy"); }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Registered scenes are shared by the whole process, so they would otherwise stay for later
    // tests.
    void TearDown() override { engine::Scenes::clear(); }
    World world;
};

TEST_F(FrameOrder, HooksRunInOrderAndNewObjectsStartNextFrame) {
    auto& a = world.createObject("a")->addComponent<Recorder>("a");
    a.onUpdate = [&](Recorder&) {
        if (world.time().frameCount == 1) world.createObject("b")->addComponent<Recorder>("b");
    };
    world.frame(1 / 60.0f);
    world.frame(1 / 60.0f);
    // b is made during a's first update: it wakes and enables at once, inside that call, but gets
    // neither start nor late hook in that frame. In the second frame its start runs before the
    // updates, and a does not start again.
    const std::vector<std::string> expected{"a.awake", "a.enable", "a.start",  "a.update", "b.awake", "b.enable",
                                            "a.late",  "b.start",  "a.update", "b.update", "a.late",  "b.late"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(FrameOrder, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* ob = world.createObject("victim");
    auto& v = ob->addComponent<Recorder>("v");
    // The killer is created second, so its update comes after the victim's. The victim is
    // therefore destroyed between its own update and the late hooks, which is the gap this test is
    // about.
    world.createObject("killer")->addComponent<Recorder>("k").onUpdate = [&](Recorder&) {
        ob->destroy();
        EXPECT_EQ(world.roots().size(), 2u) << "still held until the frame ends";
        EXPECT_EQ(world.find("victim"), nullptr) << "but no longer found";
    };
    (void)v;
    world.frame(1 / 60.0f);
    EXPECT_EQ(world.find("victim"), nullptr);
    // The victim, created first, still ran this frame's update before the killer's.
    const auto late = std::find(g_log.begin(), g_log.end(), "v.late");
    const auto gone = std::find(g_log.begin(), g_log.end(), "v.destroy");
    EXPECT_EQ(late, g_log.end()) << "a destroyed object skips its late hook";
    ASSERT_NE(gone, g_log.end());
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "v.destroy"), 1);
}

TEST_F(FrameOrder, InactiveObjectWakesWhenActivated) {
    // Created inactive, so adding the component runs no hooks and its fields can be set before
    // awake() sees them. The log proves it by showing the tag given afterwards.
    auto* ob = world.createObject("later", nullptr, false);
    auto& r = ob->addComponent<Recorder>("r");
    r.tag = "configured";
    EXPECT_TRUE(g_log.empty());
    ob->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"configured.awake", "configured.enable"}));
    ob->setActive(false);
    EXPECT_EQ(g_log.back(), "configured.disable");
}

TEST_F(FrameOrder, SceneLoadMidFrameIsDeferredAndKeepsKeptObjects) {
    engine::Scenes::add("next", [](World& w) { w.createObject("fresh")->addComponent<Recorder>("f"); });
    auto* kept = world.createObject("kept");
    kept->keepAcrossLoads();
    kept->addComponent<Recorder>("kept");
    // loadScene() only asks for the load. Since it is called during update, old.late in the log
    // shows that the old scene finished its frame before it was replaced.
    world.createObject("old")->addComponent<Recorder>("old").onUpdate = [&](Recorder&) { world.loadScene("next"); };
    world.frame(1 / 60.0f);
    EXPECT_EQ(world.sceneName(), "next");
    EXPECT_NE(world.find("kept"), nullptr);
    EXPECT_NE(world.find("fresh"), nullptr);
    EXPECT_EQ(world.find("old"), nullptr);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "old.late"), g_log.end())
        << "the load waits for the rest of the frame";
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "old.destroy"), g_log.end());
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "kept.destroy"), g_log.end());
}

TEST_F(FrameOrder, FindsObjectsByTypeAndPath) {
    auto* root = world.createObject("ui");
    auto* child = root->createChild("panel");
    child->createChild("button")->addComponent<Recorder>("btn");
    EXPECT_EQ(world.find("ui/panel/button"), child->findChild("button"));
    EXPECT_EQ(world.find("ui/missing/button"), nullptr);
    EXPECT_NE(world.findObjectOfType<Recorder>(), nullptr);
    // The panel is switched off, not the button that holds the recorder: inactivity passes down to
    // children, and the search skips them unless told to include inactive ones.
    child->setActive(false);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.findObjectOfType<Recorder>(true), nullptr);
}

}  // namespace

namespace {

// The update order is keyed by component type, so the two groups need types of their own; a plain
// Recorder stands for the unlisted ones.
struct Early : Recorder {
    Early() : Recorder("early") {}
};
struct Late : Recorder {
    Late() : Recorder("late") {}
};

TEST_F(FrameOrder, TheUpdateOrderNotCreationOrderDecidesAndUnlistedComeLast) {
    // The creation order is other, late, early, the reverse of what is expected, so a world that
    // ignored the table would fail.
    world.createObject("other")->addComponent<Recorder>("other");
    world.createObject("late")->addComponent<Late>();
    world.setUpdateOrder(engine::UpdateOrder{}.group<Early>("first").group<Late>("second"));
    world.createObject("early")->addComponent<Early>();  // made after the table: still first
    world.frame(1 / 60.0f);
    // The first frame also logs start hooks; dropping it leaves a frame of updates and late
    // updates, both of which follow the table.
    g_log.clear();
    world.frame(1 / 60.0f);
    const std::vector<std::string> expected{"early.update", "late.update", "other.update",
                                            "early.late",   "late.late",   "other.late"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace

// A behaviour that moves its children out while its object is being switched on (the level
// detaching its trains): the moved children still wake, enable and update.
struct Detacher : Behaviour {
    // Each call takes the first child out of the list, so the loop ends when none is left. An
    // iterator over the children would be invalidated by the move.
    void awake() override {
        while (!object().children().empty()) object().children().front()->setParentKeepingWorld(nullptr);
    }
};

TEST_F(FrameOrder, AChildMovedOutWhileItsParentWakesStillRuns) {
    auto* level = world.createObject("level");
    // Switched off before the train is added, so neither the train nor the Detacher wakes until
    // the whole tree is switched on.
    level->setActive(false);
    world.createObject("train", level)->addComponent<Recorder>("t");
    level->addComponent<Detacher>();
    level->setActive(true);
    world.frame(1 / 60.0f);
    // The train is no longer under the level when the level's children get their turn, yet it must
    // wake and enable exactly once, and then run a normal frame.
    const std::vector<std::string> expected{"t.awake", "t.enable", "t.start", "t.update", "t.late"};
    EXPECT_EQ(g_log, expected);
}
