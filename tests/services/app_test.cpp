// The root object: one of it, pausing around adverts, the number format.
#include <cstdio>
#include <sstream>

#include "engine/core/display_settings.h"
#include "services/core/app.h"
#include "services/core/set_frame_rate.h"
#include "services/services_fixture.h"

using Orvantis::App;

namespace {
// Exercises the root object through its start, its pausing and the settings it applies. Both
// helpers return references, so the tests set the time scale and volume through them and later
// read back what App::SetPause did to the same values. Process state is reset wherever a case must
// begin as a new process would.
float& timeScale() { return engine::World::current().time().timeScale; }
float& volume() { return engine::AudioSource::listenerVolume(); }
}  // namespace

TEST_F(ServicesTest, TheFirstSceneLoadCreatesOneKeptRootObject) {
    start();
    ASSERT_NE(App::ins, nullptr);
    EXPECT_EQ(App::ins->object().name, "Orvantis.App");
    App::Init();                                       // a second start
    // The copy does exist for a moment; the count is taken after a frame, by which time only one
    // App may remain.
    world->createObject("copy")->addComponent<App>();  // a copy arriving with a scene
    frames(1);
    EXPECT_EQ(world->findObjectsOfType<App>().size(), 1u);
    world->loadSceneNow("services_empty");
    EXPECT_EQ(world->findObjectsOfType<App>().size(), 1u) << "kept across scene loads";
}

// One row of the pause table: steps run from left to right, and the two "After" values are
// compared once the last step is done.
struct PauseCase {
    const char* name;
    float scaleBefore;
    const char* steps;  // P: SetPause(true), R: SetPause(false), Z: the game's own pause (time scale 0)
    float scaleAfter;
    float volumeAfter;
};

TEST_F(ServicesTest, PauseAndResumeAroundAdverts) {
    // In "PPR" from 0.5 the second P already finds the time scale at 0. If it saved that value, R
    // would restore 0 instead of 0.5.
    const PauseCase cases[] = {
        {"two pauses, one resume: what was active before the first", 0.5f, "PPR", 0.5f, 0.8f},
        {"a resume with no pause before it in the process", 0.25f, "R", 1.0f, 1.0f},
        {"a pause at time scale 0 after an earlier advert leaves 0", 1.0f, "PRZPR", 0.0f, 0.8f},
    };
    for (const auto& c : cases) {
        // Without this the lone "R" of the second row would follow the first row's pause and
        // restore its saved values instead of giving 1 and 1.
        Orvantis::resetProcessState();
        start();
        timeScale() = c.scaleBefore;
        volume() = 0.8f;
        for (const char* step = c.steps; *step; ++step) {
            // Z touches the time scale only, so the last P saves 0 together with volume 0.8, and
            // the last R brings back exactly that pair.
            if (*step == 'Z') timeScale() = 0;
            if (*step == 'R') App::SetPause(false);
            if (*step != 'P') continue;
            App::SetPause(true);
            EXPECT_EQ(timeScale(), 0.0f) << c.name;
            EXPECT_EQ(volume(), 0.0f) << c.name;
        }
        EXPECT_EQ(timeScale(), c.scaleAfter) << c.name;
        EXPECT_EQ(volume(), c.volumeAfter) << c.name;
    }
}

TEST_F(ServicesTest, NumbersUseAPointWhateverTheLanguage) {
    start();
    std::ostringstream out;
    out << 1.5;
    // Streams and snprintf take their decimal sign from separate locale settings, C++ and C, so
    // each is checked.
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    EXPECT_EQ(out.str(), "1.5");
    EXPECT_STREQ(text, "2.5");
}

TEST_F(ServicesTest, TheFrameRateIsTheScreensOr60AndIsAppliedAgain) {
    auto& display = engine::DisplaySettings::current();
    display.refreshRate = 0;
    start();
    EXPECT_EQ(Orvantis::Utilities::SetFrameRate::TargetFrameRate(), 60);
    EXPECT_EQ(display.targetFrameRate, 60);
    display.targetFrameRate = 30;  // something else changed it
    world->loadSceneNow("services_empty");
    EXPECT_EQ(display.targetFrameRate, 60) << "applied again on a scene change";
    display.targetFrameRate = 30;
    world->applicationPause(true);
    EXPECT_EQ(display.targetFrameRate, 30);
    world->applicationPause(false);
    EXPECT_EQ(display.targetFrameRate, 60) << "and on a resume";

    Orvantis::resetProcessState();
    display.refreshRate = 144;
    start();
    EXPECT_EQ(display.targetFrameRate, 144);
    // The display settings were changed in place through a reference, so they are put back for the
    // tests that follow.
    display.refreshRate = 0;
    display.targetFrameRate = -1;
}
