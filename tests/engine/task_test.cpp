#include <gtest/gtest.h>

#include "engine/core/world.h"

using engine::Behaviour;
using engine::Task;
using engine::World;

namespace {

struct Owner : Behaviour {
    std::vector<std::string> log;
    Task waitScaled(float s) {
        co_await engine::seconds(s);
        log.emplace_back("scaled");
    }
    Task waitReal(float s) {
        co_await engine::realSeconds(s);
        log.emplace_back("real");
    }
    Task steps() {
        log.emplace_back("begin");
        co_await engine::nextFrame();
        log.emplace_back("next");
        co_await engine::endOfFrame();
        log.emplace_back("eof");
    }
    Task parent() {
        co_await child();
        log.emplace_back("parent");
    }
    Task child() {
        co_await engine::nextFrame();
        log.emplace_back("child");
    }
};

void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.frame(1 / 60.0f);
}

TEST(Tasks, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    o.startTask(o.waitScaled(0.5f));
    o.startTask(o.waitReal(0.5f));
    w.time().timeScale = 0;
    run(w, 60);
    EXPECT_EQ(o.log, std::vector<std::string>{"real"});
    w.time().timeScale = 1;
    run(w, 40);
    EXPECT_EQ(o.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Tasks, StepsResumeInTheirPhases) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    o.startTask(o.steps());
    EXPECT_EQ(o.log, std::vector<std::string>{"begin"}) << "runs to its first wait at once";
    run(w, 1);
    EXPECT_EQ(o.log, (std::vector<std::string>{"begin", "next", "eof"}));
}

TEST(Tasks, AwaitedChildFinishesBeforeParent) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    auto h = o.startTask(o.parent());
    run(w, 3);
    EXPECT_EQ(o.log, (std::vector<std::string>{"child", "parent"}));
    EXPECT_TRUE(h.done());
}

TEST(Tasks, OwnerDestroyedWhileWaitingEndsItsTasks) {
    World w;
    auto* ob = w.createObject("o");
    auto& o = ob->addComponent<Owner>();
    auto h = o.startTask(o.waitScaled(0.1f));
    ob->destroy();
    run(w, 30);  // must not resume into a dead owner (ASan would catch it)
    EXPECT_TRUE(h.done());
}

TEST(Tasks, StoppedTaskNeverResumes) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    auto h = o.startTask(o.waitScaled(0.1f));
    o.stopTask(h);
    run(w, 30);
    EXPECT_TRUE(o.log.empty());
}

TEST(Tasks, StoppingAParentStopsTheChildItAwaits) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    auto h = o.startTask(o.parent());
    o.stopTask(h);
    run(w, 3);  // the child may use the parent's frame, which is gone by now
    EXPECT_TRUE(o.log.empty());
}

TEST(Invokes, DueCallsRunAndCancelledOnesDoNot) {
    World w;
    auto& o = w.createObject("o")->addComponent<Owner>();
    int fired = 0, cancelled = 0, repeated = 0;
    o.invoke("fire", 0.25f, [&] { ++fired; });
    o.invoke("never", 0.25f, [&] { ++cancelled; });
    o.invokeRepeating("tick", 0.0f, 0.5f, [&] { ++repeated; });
    EXPECT_TRUE(o.isInvoking("never"));
    o.cancelInvoke("never");
    EXPECT_FALSE(o.isInvoking("never"));
    run(w, 61);  // a little over one second
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, 3);  // at 0, 0.5 and 1.0 s
}

}  // namespace
