#pragma once
// Plays the world's AudioSources through an SDL audio device. Without a device the
// game runs silent (logged once). Looping voices follow their source's volume and
// pitch every frame; play() and one-shots start voices.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/sdl/clip_table.h"

namespace engine {

class World;
struct AudioSource;

class AudioMixer {
public:
    // Opens the default device if there is one; openDevice=false mixes only on request (tests).
    explicit AudioMixer(bool openDevice = true);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool hasDevice() const { return device_ != 0; }
    std::uint32_t deviceId() const { return device_; }
    // SDL_AUDIODEVICEREMOVED / ADDED: a lost output device leaves the game silent and
    // running; a new one is opened when there is none.
    void deviceRemoved(std::uint32_t id);
    void deviceAdded();
    ClipTable& clips() { return clips_; }
    // Once a frame: starts, updates and ends voices from the world's sources.
    void update(World& world);

    // Mixes `frames` stereo frames into `out` (the device callback; public for tests).
    void mix(float* out, int frames);
    std::size_t voiceCount() const;

private:
    struct Voice {
        std::shared_ptr<const ClipSlot> clip;
        double position = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        const AudioSource* owner = nullptr;  // its sounds end with it
        bool oneShot = false;                // else the source's own play()/loop voice
        bool finished = false;
    };
    struct SourceState {
        long playCount = 0;
        std::string clip;
    };
    static void callback(void* self, Uint8* stream, int len);
    bool open();
    void close();

    ClipTable clips_;
    std::function<void(std::stop_token)> synthesis_;  // makes the clips' samples; started by the first update
    std::jthread synthesising_;
    bool audioUp_ = false;  // SDL's audio subsystem is held by this mixer
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    mutable std::mutex lock_;  // voices are shared with the audio thread
    std::vector<Voice> voices_;
    std::unordered_map<const AudioSource*, SourceState> sources_;
};

}  // namespace engine
