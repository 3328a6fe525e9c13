/*
 * Runs a SoundController in a small world, one frame at a time, and checks how volumes, pitches
 * and playing sources react. Tests raise GameController events or call the controller directly,
 * then step frames so that the fades can move. The listener volume is static and outlives each
 * test, so the fixture sets it to full both before and after.
 */
#include <gtest/gtest.h>

#include "core/sound_controller.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "runs/game_controller.h"

namespace {

struct SoundFixture : ::testing::Test {
    engine::World world;
    SoundController* sc = nullptr;

    SoundFixture() {
        engine::AudioSource::listenerVolume() = 1.0f;
        // Created inactive, so that the audio sources and the track list are in place before
        // setActive(true) brings the controller to life.
        engine::Object* o = world.createObject("SoundController", nullptr, false);
        sc = &o->addComponent<SoundController>();
        const auto source = [o](const char* name) {
            return &o->createChild(name)->addComponent<engine::AudioSource>();
        };
        sc->audioCarEngine = source("engine");
        sc->audioCarEngineLoad = source("engine_load");
        sc->audioWind = source("wind");
        sc->audioMusic = source("music");
        sc->musicSounds = {"track_a", "track_b"};
        o->setActive(true);
        frames(1);
    }
    ~SoundFixture() override { engine::AudioSource::listenerVolume() = 1.0f; }
    // Steps of 1/60 second: 60 frames make one second of real time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1 / 60.0f);
    }
    static float listener() { return engine::AudioSource::listenerVolume(); }
};

TEST_F(SoundFixture, PauseFadesOnRealTimeWhileTheGameStands) {
    // With the time scale at 0 a fade driven by game time would never move. The 40 frames are
    // about 0.67 seconds of real time.
    world.time().timeScale = 0;
    GameController::gamePaused.raise();
    frames(40);
    EXPECT_EQ(listener(), 0.0f);
}

TEST_F(SoundFixture, ResumeSoonAfterPauseEndsAtFullVolume) {
    sc->sfxVolumeChanged(0.5f);  // the sources carry the effects volume, not the listener
    world.time().timeScale = 0;
    GameController::gamePaused.raise();
    // Six frames are 0.1 seconds, so the resume arrives while the pause fade is still under way.
    frames(6);
    world.time().timeScale = 1;
    GameController::gameResumed.raise();
    frames(60);
    EXPECT_EQ(listener(), 1.0f);
}

TEST_F(SoundFixture, RestartDuringPauseFadeIsLoudAtOnceAndStays) {
    GameController::gamePaused.raise();
    frames(10);
    // Makes sure the fade has begun; otherwise the check after the restart would prove nothing.
    ASSERT_LT(listener(), 1.0f);
    GameController::gameRestarted.raise();
    EXPECT_EQ(listener(), 1.0f);
    frames(60);
    EXPECT_EQ(listener(), 1.0f) << "the pause fade must not carry on after the restart";
}

TEST_F(SoundFixture, WindPlaysOnlyWithTheMusicOff) {
    sc->musicVolumeChanged(0.0f);
    EXPECT_TRUE(sc->audioWind->isPlaying());
    EXPECT_FALSE(sc->audioMusic->isPlaying());
    sc->musicVolumeChanged(0.7f);
    EXPECT_FALSE(sc->audioWind->isPlaying());
    EXPECT_TRUE(sc->audioMusic->isPlaying());
    EXPECT_TRUE(sc->audioMusic->clip == "track_a" || sc->audioMusic->clip == "track_b");
    EXPECT_EQ(sc->audioMusic->volume, 0.7f);
}

TEST_F(SoundFixture, EnginePitchFollowsTheTimeScale) {
    world.time().timeScale = 0;
    frames(1);
    // The frame before had a scaled step of 0, so the pitch cannot leave 0 although full throttle
    // is asked for.
    sc->setCarEngineSoundPitch(1.0f, 3, true);
    EXPECT_EQ(sc->carEnginePitch, 0.0f);
    EXPECT_EQ(sc->audioCarEngineLoad->pitch, 0.0f);
    world.time().timeScale = 1;
    frames(1);
    sc->setCarEngineSoundPitch(1.0f, 3, true);
    // The share of the way to the target covered in one frame: 10 / 60 is about 0.167. Starting
    // from 0, the pitch reaches 1.2 * 0.167 = 0.2 and the load volume 0.167.
    const float k = 10.0f / 60.0f;
    EXPECT_NEAR(sc->carEnginePitch, 1.2f * k, 1e-5f);
    EXPECT_NEAR(sc->carEngineLoadVolume, 1.0f * k, 1e-5f);
    EXPECT_EQ(sc->carEngineVolume, 0.0f) << "under load only the load loop rises";
    frames(1);
    // The source takes its volume on the following frame, at half the product of effects volume
    // and load volume.
    EXPECT_NEAR(sc->audioCarEngineLoad->volume, sc->sfxVolume * sc->carEngineLoadVolume * 0.5f, 1e-6f);
}

}  // namespace

namespace {

TEST_F(SoundFixture, BrakeSquealReplaysAtFullVolumeDuringItsFade) {
    auto* brake = &sc->object().createChild("brake")->addComponent<engine::AudioSource>();
    sc->audioCarBrake = brake;
    sc->sfxVolumeChanged(0.8f);
    sc->startBrakeSound();
    sc->endBrakeSound();
    frames(6);
    // Confirms that the fade is running before the squeal is started again.
    ASSERT_LT(brake->volume, 0.8f);
    sc->startBrakeSound();
    // A fade left running would pull the volume down during this half second.
    frames(30);
    EXPECT_EQ(brake->volume, 0.8f) << "the fade was cancelled";
    EXPECT_TRUE(brake->isPlaying());
    // The pitch may vary between plays, so only its range is checked.
    EXPECT_GE(brake->pitch, 0.9f);
    EXPECT_LE(brake->pitch, 1.1f);
}

}  // namespace
