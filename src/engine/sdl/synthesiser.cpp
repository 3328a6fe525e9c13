// The synthesised clips: short tables of harmonics and shaped noise.
#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/clip_table.h"

namespace engine {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Fills a clip by calling f for each sample with the time t in seconds and u, the share of the
// clip gone by, from 0 to just below 1. Half a second at a rate of 48000 gives 24000 samples.
Clip make(int rate, float seconds, const std::function<float(float t, float u)>& f) {
    Clip c;
    c.rate = rate;
    const auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    c.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        c.samples[i] = f(t, t / seconds);
    }
    return c;
}

// Smooth attack and release so one-shots do not click.
float envelope(float u, float attack, float release) {
    // With attack 0.05, u = 0.025 gives 0.5; with release 0.2, u = 0.9 gives 0.5 as well. An
    // attack or release of zero never reaches its division for u from 0 to 1.
    if (u < attack) return u / attack;
    if (u > 1.0f - release) return std::max(0.0f, (1.0f - u) / release);
    return 1.0f;
}

// Low-passed white noise; loops cleanly when `loop` cross-fades the ends.
Clip noise(int rate, float seconds, float smoothing, unsigned seed, bool loop) {
    // The fixed seed makes a clip come out the same on each run.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    Clip c = make(rate, seconds, [](float, float) { return 0.0f; });
    float y = 0;
    for (float& s : c.samples) {
        // Each sample moves only part of the way to a new random value: 0.05 gives the dull wind,
        // 0.6 the bright crash.
        y += smoothing * (d(gen) - y);
        s = y;
    }
    // Smoothing lowers the level, so the loudest sample is scaled to 1. The tiny start value
    // avoids dividing by zero when all samples are silent.
    float peak = 1e-6f;
    for (float s : c.samples) peak = std::max(peak, std::fabs(s));
    for (float& s : c.samples) s /= peak;
    if (loop) {
        const std::size_t fade = c.samples.size() / 8;
        const std::size_t n = c.samples.size();
        // The first eighth fades over from the last eighth. At i = 0 the weight is 0 and the
        // sample is the one at n - fade, which follows directly on the last sample kept, so the
        // wrap has no jump.
        for (std::size_t i = 0; i < fade; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(fade);
            c.samples[i] = c.samples[i] * w + c.samples[n - fade + i] * (1.0f - w);
        }
        // Cut only after the blend has read the tail; a 2 s loop ends up 1.75 s long.
        c.samples.resize(n - fade);
    }
    return c;
}
}  // namespace

namespace {
using Recipe = std::pair<std::string, std::function<Clip()>>;

// Every clip's recipe, by name, in the order they are made.
std::vector<Recipe> recipes(int rate) {
    // Engine: a 55 Hz pulse with a firing rhythm, exactly 40 cycles so it loops seamlessly.
    constexpr float base = 55.0f;
    // Nothing is computed here: each entry captures the rate and makes its clip when called.
    return {
        {"engine",
         [rate] {
             // The firing term runs at half the base frequency, so the cycle count must stay even:
             // 40 cycles hold 20 firing cycles.
             return make(rate, 40.0f / base, [](float t, float) {
                 const float p = kTau * base * t;
                 const float firing = 0.6f + 0.4f * std::sin(p * 0.5f);
                 return 0.35f * firing *
                        (std::sin(p) + 0.5f * std::sin(2 * p) + 0.3f * std::sin(3 * p) + 0.15f * std::sin(5 * p));
             });
         }},
        {"wind", [rate] { return noise(rate, 2.0f, 0.05f, 7u, true); }},
        {"click",
         [rate] {
             return make(rate, 0.03f, [](float t, float u) {
                 return 0.6f * std::sin(kTau * 2000.0f * t) * (1.0f - u) * (1.0f - u);
             });
         }},
        {"beep",
         [rate] {
             return make(rate, 0.15f, [](float t, float u) {
                 return 0.4f * std::sin(kTau * 880.0f * t) * envelope(u, 0.05f, 0.2f);
             });
         }},
        {"whoosh",
         [rate] {
             Clip rush = noise(rate, 0.6f, 0.3f, 11u, false);
             for (std::size_t i = 0; i < rush.samples.size(); ++i) {
                 const float u = static_cast<float>(i) / static_cast<float>(rush.samples.size());
                 rush.samples[i] *= 0.7f * std::sin(std::numbers::pi_v<float> * u);
             }
             return rush;
         }},
        {"crash",
         [rate] {
             Clip crash = noise(rate, 1.2f, 0.6f, 13u, false);
             for (std::size_t i = 0; i < crash.samples.size(); ++i) {
                 const float u = static_cast<float>(i) / static_cast<float>(crash.samples.size());
                 // The last factor rises from 0 to 1 over the first 1/200 of the clip, 6 ms, so
                 // the crash starts hard but without a click. The exponential falls to about 0.02
                 // by the end.
                 crash.samples[i] *= 0.9f * std::exp(-4.0f * u) * std::min(1.0f, u * 200.0f);
             }
             return crash;
         }},
        {"horn",
         [rate] {
             return make(rate, 0.5f, [](float t, float u) {
                 // The two tones add up to at most 2 either way; tanh flattens the peaks, which
                 // adds overtones and keeps the result within 0.25.
                 const float a = std::sin(kTau * 370.0f * t) + std::sin(kTau * 466.0f * t);
                 return 0.25f * std::tanh(2.0f * a) * envelope(u, 0.03f, 0.1f);
             });
         }},
        // Siren: one 1 s sweep up and down between 650 and 1300 Hz, phase-continuous.
        {"siren",
         [rate] {
             Clip siren;
             siren.rate = rate;
             float phase = 0;
             for (int i = 0; i < rate; ++i) {
                 const float u = static_cast<float>(i) / static_cast<float>(rate);
                 const float freq = 975.0f - 325.0f * std::cos(kTau * u);
                 // The phase is summed step by step because the frequency changes; sin(kTau * freq
                 // * t) would sweep wrongly. The cosine averages out over the second, leaving
                 // about 975 whole cycles, so the end meets the start.
                 phase += kTau * freq / static_cast<float>(rate);
                 siren.samples.push_back(0.3f * std::sin(phase));
             }
             return siren;
         }},
        // Music: a quiet four-chord arpeggio, 8 s, loops on the bar line.
        {"music",
         [rate] {
             constexpr float notes[4][3] = {{220.0f, 277.2f, 329.6f},
                                            {196.0f, 246.9f, 293.7f},
                                            {174.6f, 220.0f, 261.6f},
                                            {196.0f, 246.9f, 293.7f}};
             return make(rate, 8.0f, [&](float t, float) {
                 // Four notes a second, eight to a chord. At t = 2.5 the step is 10: chord 1, note
                 // 10 % 3 = 1, so 246.9 Hz.
                 const int step = static_cast<int>(t * 4.0f);
                 const float f = notes[(step / 8) % 4][step % 3];
                 const float local = t * 4.0f - static_cast<float>(step);
                 return 0.12f * std::sin(kTau * f * t) * std::exp(-3.0f * local);
             });
         }},
    };
}
}  // namespace

// Puts every name in the table at once with a future for its clip, and returns the task that makes
// the clips. The task is meant for one run, as setting a promise twice throws.
std::function<void(std::stop_token)> addSynthesisedClips(ClipTable& table, int rate) {
    struct Job {
        std::vector<Recipe> recipes;
        std::vector<std::promise<Clip>> made;
    };
    // Shared because std::function needs a copyable callable and promises can only be moved.
    auto job = std::make_shared<Job>();
    job->recipes = recipes(rate);
    for (const Recipe& r : job->recipes) table.add(r.first, job->made.emplace_back().get_future().share());
    return [job](std::stop_token stop) {
        // A stop takes effect between clips. Promises not yet set are broken when the last copy of
        // the task goes, and waiting on their futures then throws.
        for (std::size_t i = 0; i < job->recipes.size() && !stop.stop_requested(); ++i)
            job->made[i].set_value(job->recipes[i].second());
    };
}

}  // namespace engine
