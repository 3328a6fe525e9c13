// The mixer driven by hand (no device): what the world's audio sources make it play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/audio_source.h"
#include "engine/sdl/audio_mixer.h"
#include "support/scoped_env.h"

namespace {

// Puts audio sources in a world and pulls the mixer's output on the test's own thread, so the
// tests decide exactly how many frames are produced between two updates.
class Mixer : public ::testing::Test {
protected:
    // listenerVolume() hands out a reference to a value shared by all sources and by all tests in
    // the process. It is reset on both sides so that a case that sets it to 0 can't silence the
    // tests after it.
    void SetUp() override { engine::AudioSource::listenerVolume() = 1.0f; }
    void TearDown() override { engine::AudioSource::listenerVolume() = 1.0f; }

    engine::AudioSource& source(const std::string& clip, bool loop) {
        auto& s = world_.createObject("speaker")->addComponent<engine::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    // One frame's update, then `frames` stereo frames of output.
    std::vector<float> run(int frames) {
        // The update must come first: it is what turns play requests on the sources into voices,
        // and mix() then renders those voices.
        mixer_.update(world_);
        // Stereo samples are interleaved, two floats a frame.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer_.mix(out.data(), frames);
        return out;
    }
    static float peak(const std::vector<float>& v) {
        float p = 0;
        for (float x : v) p = std::max(p, std::fabs(x));
        return p;
    }
    // Counts zero crossings on the first channel, stepping two floats at a time, as a rough
    // measure of frequency. Zero counts as not positive: 0.2, -0.1, 0, 0.3 gives two changes.
    static int signChanges(const std::vector<float>& v) {
        int n = 0;
        for (std::size_t i = 2; i < v.size(); i += 2) n += (v[i] > 0) != (v[i - 2] > 0);
        return n;
    }

    engine::World world_;
    engine::AudioMixer mixer_{false};
};

TEST_F(Mixer, LoopingEngineFollowsItsSourcesPitch) {
    auto& engine = source("engine", true);
    engine.play();
    // Both runs have the same length, so the ratio of their counts is the ratio of the
    // frequencies. The check that slow is above zero also guards the division below.
    const int slow = signChanges(run(24000));
    ASSERT_GT(slow, 0);
    engine.pitch = 2.0f;
    const int fast = signChanges(run(24000));
    EXPECT_NEAR(static_cast<double>(fast) / slow, 2.0, 0.25);
}

// A case turns off one of the three factors and leaves the other two at full, so each is shown to
// silence the source alone.
struct Silence {
    const char* name;
    float volume;
    bool mute;
    float listener;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter when a
// case fails.
void PrintTo(const Silence& s, std::ostream* os) {
    *os << s.name << " (volume " << s.volume << (s.mute ? ", muted" : "") << ", listener " << s.listener << ")";
}

class Silent : public Mixer, public ::testing::WithParamInterface<Silence> {};

TEST_P(Silent, NothingIsHeard) {
    auto& s = source("wind", true);
    s.volume = GetParam().volume;
    s.mute = GetParam().mute;
    engine::AudioSource::listenerVolume() = GetParam().listener;
    s.play();
    EXPECT_EQ(peak(run(4800)), 0.0f);
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Silent,
                         ::testing::Values(Silence{"VolumeZero", 0.0f, false, 1.0f}, Silence{"Muted", 1.0f, true, 1.0f},
                                           Silence{"ListenerZero", 1.0f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mixer, AClipPlayedOnceEndsAndItsSourceStopsPlaying) {
    auto& s = source("click", false);
    s.play();
    EXPECT_GT(peak(run(480)), 0.0f);
    run(48000);
    // run() updates before it mixes, so an end reached inside the long block can reach the source
    // at this run's update, before isPlaying() is read.
    run(480);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(peak(run(480)), 0.0f);
}

TEST_F(Mixer, OneShotsAndADestroyedSource) {
    auto& s = source("engine", true);
    s.play();
    s.playOneShot("beep");
    // play() and playOneShot() leave only requests on the source; no voice exists until the next
    // update collects them. The loop and the one-shot then count as two voices.
    EXPECT_EQ(mixer_.voiceCount(), 0u);
    run(480);
    EXPECT_EQ(mixer_.voiceCount(), 2u);
    s.object().destroy();
    // destroy() takes effect at the end of a frame, so the world has to run one before the mixer
    // can find the source gone. The one-shot is cut off along with the loop.
    world_.frame(1 / 60.0f);
    EXPECT_EQ(peak(run(48000)), 0.0f);
    run(480);
    EXPECT_EQ(mixer_.voiceCount(), 0u);
}

TEST_F(Mixer, ClipsAskedForBeforeTheyAreMadePlayOnceTheyAreThere) {
    // The mixer holds shared futures for these clips, so the test decides when the samples arrive
    // by fulfilling the promises between two runs.
    std::promise<engine::Clip> looped, once;
    mixer_.clips().add("late loop", looped.get_future().share());
    mixer_.clips().add("late shot", once.get_future().share());
    source("late loop", true).play();
    source("", false).playOneShot("late shot");
    EXPECT_EQ(peak(run(480)), 0.0f);
    engine::Clip clip;
    // A constant level makes the expected peak independent of the position in the clip, and 4800
    // samples outlast the 480-frame blocks, so the one-shot can't run out while it is measured.
    clip.samples.assign(4800, 0.5f);
    looped.set_value(clip);
    // The summed voices pass through tanh, which keeps the output below 1: one voice at 0.5 gives
    // about 0.462, two give tanh(1.0), about 0.762, and not 1.0.
    EXPECT_NEAR(peak(run(480)), std::tanh(0.5f), 1e-3f);
    once.set_value(clip);
    EXPECT_NEAR(peak(run(480)), std::tanh(1.0f), 1e-3f);  // both voices, the one-shot from its start
}

TEST_F(Mixer, UnknownClipIsSilentAndReportedOnce) {
    engine::LogCapture log;
    auto& s = source("no such clip", true);
    s.play();
    EXPECT_EQ(peak(run(480)), 0.0f);
    // A second update meets the same unknown name again; the search from first + 1 below then
    // proves that it added no second message.
    run(480);
    const std::string text = log.text();
    const auto first = text.find("no sound clip named 'no such clip'");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("no sound clip named", first + 1), std::string::npos);
}

}  // namespace

namespace {

// With a device (SDL's dummy one: its own audio thread calls the mixer), the clips are made on a
// worker after the first update; a loop asked for at once sounds as soon as its samples are made.
TEST(MixerWithADevice, ClipsMadeOnAWorkerReachAVoiceStartedBeforeThem) {
    // SDL reads this variable when its audio starts. Only the event subsystem is initialised here,
    // so the mixer's constructor is what brings audio up, with the dummy driver.
    const test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        engine::World world;
        engine::AudioMixer mixer;
        ASSERT_TRUE(mixer.hasDevice());
        auto& engineSound = world.createObject("bike")->addComponent<engine::AudioSource>();
        engineSound.clip = "engine";
        engineSound.loop = true;
        engineSound.play();
        mixer.update(world);  // starts the worker
        EXPECT_EQ(mixer.voiceCount(), 1u) << "the voice waits for its clip";
        const auto clip = mixer.clips().find("engine");
        ASSERT_NE(clip, nullptr);
        // ready() stays null until the worker has made the samples. The wait is bounded at 5000
        // turns of at least 1 ms, so a clip that is never made fails the test and doesn't hang it.
        for (int i = 0; i < 5000 && !clip->ready(); ++i) {
            mixer.update(world);
            SDL_Delay(1);
        }
        ASSERT_NE(clip->ready(), nullptr) << "made within 5 s";
        EXPECT_FALSE(clip->ready()->samples.empty());
        constexpr int frames = 4800;
        std::vector<float> out(2 * std::size_t{frames});
        mixer.update(world);
        mixer.mix(out.data(), frames);
        // The device's audio thread draws from the same mixer, so where in the loop this block
        // starts depends on timing. The check therefore asks for an audible peak and no exact
        // samples.
        EXPECT_GT(*std::ranges::max_element(out), 0.01f);
    }
    SDL_Quit();
}

// SDL reports a device plugged in only while its audio is up: a mixer keeps it up for its whole
// life, through the loss of its device, so a device plugged in later can be opened.
TEST(MixerWithADevice, AudioStaysUpThroughALostDeviceUntilTheMixerGoes) {
    const test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        engine::AudioMixer mixer;
        ASSERT_TRUE(mixer.hasDevice());
        mixer.deviceRemoved(mixer.deviceId());
        EXPECT_FALSE(mixer.hasDevice());
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a device plugged in now would go unreported";
        mixer.deviceAdded();
        EXPECT_TRUE(mixer.hasDevice());
    }
    // The mixer has been destroyed by the end of the block above. This is read before SDL_Quit(),
    // which would shut audio down by itself and hide a mixer that kept it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the mixer gave its audio back";
    SDL_Quit();
}

}  // namespace
