#include "engine/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

namespace engine {

namespace {
constexpr std::size_t kMaxVoices = 48;
float effectiveVolume(const AudioSource& s, float v) {
    return s.mute ? 0.0f : std::clamp(v, 0.0f, 1.0f) * std::clamp(AudioSource::listenerVolume(), 0.0f, 1.0f);
}
}  // namespace

AudioMixer::AudioMixer(bool openDevice) {
    // Without a device asked for, mix() is driven by the caller, with every clip made at once.
    // With one, SDL's audio stays up as long as the mixer, device or not: only then does it
    // report a device plugged in later, and shutting it down waits out its hot-plug thread
    // (up to a tenth of a second), which must not come before the first frame.
    if (openDevice) {
        audioUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioUp_)
            spdlog::info("no audio ({}); running silent", SDL_GetError());
        else
            open();
    }
    synthesis_ = addSynthesisedClips(clips_, rate_);
    if (!openDevice) std::exchange(synthesis_, {})(std::stop_token{});
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

bool AudioMixer::open() {
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    // Clips keep their own rate, so a device opened later may differ.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        spdlog::info("no audio device ({}); running silent", SDL_GetError());
        return false;
    }
    rate_ = have.freq;
    spdlog::info("audio: {} Hz on '{}'", rate_, SDL_GetCurrentAudioDriver());
    return true;
}

void AudioMixer::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void AudioMixer::deviceRemoved(std::uint32_t id) {
    if (id != device_) return;
    spdlog::warn("audio device lost; running silent");
    close();
}

void AudioMixer::deviceAdded() {
    if (device_ || !audioUp_ || !open()) return;
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
    close();
    if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The clips not made yet would never be heard: the worker stops after the one at hand.
    if (synthesising_.joinable()) {
        synthesising_.request_stop();
        synthesising_.join();
    }
}

void AudioMixer::callback(void* self, Uint8* stream, int len) {
    auto* mixer = static_cast<AudioMixer*>(self);
    mixer->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard g(lock_);
    return voices_.size();
}

void AudioMixer::mix(float* out, int frames) {
    // Interleaved stereo: two floats a frame.
    const auto samples = 2 * static_cast<std::size_t>(std::max(frames, 0));
    std::fill_n(out, samples, 0.0f);
    std::lock_guard g(lock_);
    for (Voice& v : voices_) {
        const Clip* clip = v.clip ? v.clip->ready() : nullptr;
        if (v.clip && !clip && !v.finished) continue;  // plays from its start once synthesised
        if (v.finished || !clip || clip->samples.empty()) {
            v.finished = true;
            continue;
        }
        const auto& s = clip->samples;
        const auto n = static_cast<double>(s.size());
        const double step = std::max(0.01f, v.pitch) * clip->rate / rate_;
        for (std::size_t i = 0; i < samples; i += 2) {
            if (v.position >= n) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.position = std::fmod(v.position, n);
            }
            const auto k = static_cast<std::size_t>(v.position);
            const auto frac = static_cast<float>(v.position - static_cast<double>(k));
            const float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
            const float sample = (s[k] + (next - s[k]) * frac) * v.volume;
            out[i] += sample;
            out[i + 1] += sample;
            v.position += step;
        }
    }
    for (std::size_t i = 0; i < samples; ++i) out[i] = std::tanh(out[i]);  // soft limit instead of wrapping
}

void AudioMixer::update(World& world) {
    // The clips are made after the first frame, on a worker: the start does not wait for them.
    if (synthesis_) synthesising_ = std::jthread(std::exchange(synthesis_, {}));
    std::lock_guard g(lock_);
    std::erase_if(voices_, [](const Voice& v) { return v.finished && v.oneShot; });
    std::unordered_set<const AudioSource*> alive;
    for (AudioSource* src : world.findObjectsOfType<AudioSource>()) {
        alive.insert(src);
        auto [it, fresh] = sources_.try_emplace(src, SourceState{0, src->clip});
        SourceState& st = it->second;
        if (fresh && src->playOnAwake && !src->playing && src->playCount == 0) src->play();

        // play() calls since the last frame, not counting one-shots.
        const long plays = src->playCount - st.playCount - static_cast<long>(src->pendingOneShots.size());
        st.playCount = src->playCount;
        for (const AudioSource::OneShot& o : std::exchange(src->pendingOneShots, {}))
            if (auto clip = clips_.find(o.clip); clip && voices_.size() < kMaxVoices)
                voices_.push_back(
                    {clip, 0.0, effectiveVolume(*src, src->volume * o.volume), src->pitch, false, src, true, false});

        auto own =
            std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == src && !v.oneShot; });
        const bool restart = plays > 0 || src->clip != st.clip;
        st.clip = src->clip;
        if (own != voices_.end() && (!src->playing || restart)) {
            voices_.erase(own);
            own = voices_.end();
        }
        if (own == voices_.end() && src->playing && (restart || src->loop)) {
            if (auto clip = clips_.find(src->clip)) {
                voices_.push_back({clip, 0.0, 0.0f, 1.0f, src->loop, src, false, false});
                own = voices_.end() - 1;
            }
        }
        if (own != voices_.end()) {
            own->volume = effectiveVolume(*src, src->volume);
            own->pitch = src->pitch;
            own->loop = src->loop;
            if (own->finished) {
                src->playing = false;  // a clip played to its end
                voices_.erase(own);
            }
        }
    }
    std::erase_if(voices_, [&](const Voice& v) { return !alive.contains(v.owner); });
    std::erase_if(sources_, [&](const auto& kv) { return !alive.contains(kv.first); });
}

}  // namespace engine
