// Rain, snow and lightning in the run scenes as the game builds them.
#include <gtest/gtest.h>

#include "run_scene_fixture.h"

#include <cmath>

#include "engine/scene/audio_source.h"
#include "engine/scene/particle_system.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "runs/lightning_controller.h"
#include "runs/rain_controller.h"
#include "runs/snow_controller.h"

namespace {

// Loads the winter run scene in a chosen weather and checks the rain, snow and lightning that the
// run creates for it: emission, position, sound and timing. `startWinter` is the entry to each
// test; it loads the scene, stores the selection and runs one frame, after which the effects can
// be looked up. Settings then reach the effects through `DataController`, and the drops and
// flashes are seen through objects on the camera. Pointers from before another `startWinter`
// belong to the replaced scene and have to be fetched again.
struct WeatherRun : RunSceneTest {
    // Winter brings snow by day and rain at night.
    void startWinter(WeatherType weather) {
        world.loadSceneNow(runSceneName(LevelType::Winter, weather));
        // The selection is stored between the load and the first frame, so no frame runs with
        // another game type, level, weather or bike.
        DataController* data = DataController::instance();
        data->setSelectedGameType(GameType::FreeRide);
        data->setSelectedLevel(LevelType::Winter);
        data->setSelectedWeatherForLevel(LevelType::Winter, weather);
        data->setLastSelectedCarModel(BikeCatalogue::current().cars.front().model);
        world.frame(kFrame);
    }
    // An object that is missing counts as not shown, and so does one whose parent is inactive.
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
};

// What one quality level should give. `lens` covers both the water drops at night and the snow
// drops by day.
struct Emission {
    int quality;
    float rain, spray, snow;
    bool lens;
};
// GoogleTest finds this by its name and uses it to describe the parameter in failure messages,
// where it would otherwise print raw bytes.
void PrintTo(const Emission& e, std::ostream* os) {
    *os << "quality " << e.quality << ": rain " << e.rain << ", spray " << e.spray << ", snow " << e.snow
        << (e.lens ? ", drops on the lens" : "");
}

class EmissionByQuality : public WeatherRun, public ::testing::WithParamInterface<Emission> {};

TEST_P(EmissionByQuality, RainAndSnowFollowTheQualitySetting) {
    const Emission e = GetParam();
    for (WeatherType weather : {WeatherType::Night, WeatherType::Day}) {
        startWinter(weather);
        // Set after the effect exists, so this checks a change during the run; a quality stored
        // before the run starts has its own test below.
        DataController::instance()->setQualityLevel(e.quality);
        CameraController* camera = CameraController::instance();
        if (weather == WeatherType::Night) {
            auto* rain = world.findObjectOfType<RainController>();
            ASSERT_NE(rain, nullptr);
            EXPECT_EQ(rain->myParticleSystem->emissionRate, e.rain);
            EXPECT_EQ(rain->spitParticleSystem->emissionRate, e.spray);
            EXPECT_EQ(shown(camera->waterDrops), e.lens);
            // Night is loaded first and day second, so the matching check in the other branch also
            // shows that no rain is left over from the scene before.
            EXPECT_EQ(world.findObjectOfType<SnowController>(), nullptr);
        } else {
            auto* snow = world.findObjectOfType<SnowController>();
            ASSERT_NE(snow, nullptr);
            EXPECT_EQ(snow->myParticleSystem->emissionRate, e.snow);
            EXPECT_EQ(shown(camera->snowDrops), e.lens);
            EXPECT_EQ(world.findObjectOfType<RainController>(), nullptr);
        }
    }
}

// Level 2 gives less snow than level 1 while the rain grows; an unknown level counts as 0.
INSTANTIATE_TEST_SUITE_P(Levels, EmissionByQuality,
                         ::testing::Values(Emission{0, 500, 200, 500, false}, Emission{1, 1500, 300, 1500, true},
                                           Emission{2, 2000, 500, 1000, true}, Emission{3, 3000, 1000, 3000, true},
                                           Emission{7, 500, 200, 500, false}),
                         [](const auto& info) { return "quality" + std::to_string(info.param.quality); });

// Here the quality is stored before the load, and the new effect has to pick it up without a later
// change: level 2 means 2000 for rain.
TEST_F(WeatherRun, TheRunSetsTheStoredQualityOnTheEffectItCreates) {
    DataController::setQualityLevel(2);
    startWinter(WeatherType::Night);
    EXPECT_EQ(world.findObjectOfType<RainController>()->myParticleSystem->emissionRate, 2000);
    EXPECT_TRUE(shown(CameraController::instance()->waterDrops));
}

TEST_F(WeatherRun, EveningOnWinterAndOtherLevelsHaveNoEffect) {
    startWinter(WeatherType::Evening);
    EXPECT_EQ(world.findObjectOfType<RainController>(), nullptr);
    EXPECT_EQ(world.findObjectOfType<SnowController>(), nullptr);
}

TEST_F(WeatherRun, TheVolumeRunsAheadOfTheBikeByItsSpeed) {
    startWinter(WeatherType::Night);
    auto* rain = world.findObjectOfType<RainController>();
    CarController* bike = GameController::carController;
    ASSERT_NE(bike, nullptr);
    bike->currentSpeed = 100;
    // Called directly instead of through a frame, in which the bike could change the speed just
    // set. At speed 100 the volume sits 22 units ahead, at a fixed height of 10, and the rain
    // falls at -50.
    rain->update();
    const glm::vec3 at = rain->object().transform.position();
    EXPECT_NEAR(at.z - bike->object().transform.position().z, 22.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 10.0f);
    EXPECT_FLOAT_EQ(rain->myParticleSystem->speed, -50.0f);

    startWinter(WeatherType::Day);
    auto* snow = world.findObjectOfType<SnowController>();
    // Read through `GameController` again, because `bike` points into the scene that the second
    // load replaced.
    GameController::carController->currentSpeed = 100;
    snow->lateUpdate();
    EXPECT_NEAR(snow->object().transform.position().z - GameController::carController->object().transform.position().z,
                22.0f, 1e-3f);
    EXPECT_FLOAT_EQ(snow->myParticleSystem->speed, -40.0f);
}

// A speed worked out as distance over a frame time of 0 would be infinite or NaN, and once in the
// position it would stay there. Three such frames in a row must leave finite numbers.
TEST_F(WeatherRun, AFrameOfNoTimeLeavesTheWeatherFinite) {
    startWinter(WeatherType::Night);
    run(2.0f);
    for (int i = 0; i < 3; ++i) world.frame(0.0f);
    auto* rain = world.findObjectOfType<RainController>();
    const glm::vec3 at = rain->object().transform.position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_TRUE(std::isfinite(rain->myParticleSystem->speed));
}

// No frame is run between the changes, so the volume setting has to reach the audio source at
// once. Volume 0 stops the sound rather than playing it silently, and a higher one starts it
// again.
TEST_F(WeatherRun, TheRainSoundFollowsTheSoundEffectsVolume) {
    startWinter(WeatherType::Night);
    auto* sound = world.findObjectOfType<RainController>()->object().getComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    DataController::instance()->setSfxVolume(0);
    EXPECT_FALSE(sound->isPlaying());
    DataController::instance()->setSfxVolume(0.4f);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 0.4f);
}

// Flash starts seen through the camera's lightning object, from the scene's start.
std::vector<float> flashStarts(WeatherRun& t, float seconds) {
    std::vector<float> starts;
    bool was = false;
    for (float s = 0; s < seconds; s += RunSceneTest::kFrame) {
        t.world.frame(RunSceneTest::kFrame);
        const bool now = WeatherRun::shown(CameraController::instance()->lightning);
        // Records just the change from hidden to shown, so a flash that lasts several frames
        // counts once.
        if (now && !was) starts.push_back(static_cast<float>(t.world.time().time));
        was = now;
    }
    return starts;
}

// Even at the longest spacing of 10.25 s, 60 s hold five sequences, the last starting at 51.25 s,
// which makes the ten flashes asked for below.
TEST_F(WeatherRun, LightningFlashesTwiceEveryFiveToTenSeconds) {
    startWinter(WeatherType::Night);
    ASSERT_NE(world.findObjectOfType<LightningController>(), nullptr);
    const std::vector<float> starts = flashStarts(*this, 60.0f);
    // Two flashes a sequence, the second 0.2 s after the first.
    ASSERT_GE(starts.size(), 10u);
    // Steps by pairs: `i` is the first flash of a sequence, `i + 1` its second, `i + 2` the start
    // of the next. The tolerance is there because a flash is noticed at the end of a frame, not at
    // its exact time.
    for (std::size_t i = 0; i + 1 < starts.size(); i += 2) {
        EXPECT_NEAR(starts[i + 1] - starts[i], 0.2f, 0.02f);
        if (i + 2 < starts.size()) {
            EXPECT_GE(starts[i + 2] - starts[i], 5.25f - 0.02f);
            EXPECT_LE(starts[i + 2] - starts[i], 10.25f + 0.02f);
        }
    }
}

TEST_F(WeatherRun, LightningThundersOnlyWithSoundEffectsOn) {
    startWinter(WeatherType::Night);
    auto* audio = world.findObjectOfType<LightningController>()->object().getComponent<engine::AudioSource>();
    // 11 s is longer than the longest spacing plus the second flash, 10.45 s, so a full sequence
    // falls into the watch. The second watch needs this too: silence proves something only if
    // lightning did strike.
    flashStarts(*this, 11.0f);
    EXPECT_GE(audio->playCount, 1);
    DataController::instance()->setSfxVolume(0);
    const long before = audio->playCount;
    EXPECT_GE(flashStarts(*this, 11.0f).size(), 2u);
    EXPECT_EQ(audio->playCount, before);
}

TEST_F(WeatherRun, LightningStandsStillWhileThePauseHoldsTime) {
    startWinter(WeatherType::Night);
    run(2.0f);  // the countdown's end sets the time scale to 1
    world.time().timeScale = 0;
    // Frames still run for 12 s, longer than the longest spacing, but with a time scale of 0 the
    // wait for the next flash must not advance.
    EXPECT_TRUE(flashStarts(*this, 12.0f).empty());
}

}  // namespace
