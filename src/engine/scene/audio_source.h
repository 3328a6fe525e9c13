#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A sound player: a named clip with volume and pitch, looped or one-shot.
// The window's mixer plays what it holds; headless it only records.
struct AudioSource : Component {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool playing = false;
    long playCount = 0;  // every play() and one-shot, for the mixer and tests
    struct OneShot {
        std::string clip;
        float volume;
    };
    std::vector<OneShot> pendingOneShots;  // taken by the mixer each frame

    void play() {
        playing = true;
        ++playCount;
    }
    void stop() { playing = false; }
    bool isPlaying() const { return playing; }
    void playOneShot(const std::string& c, float v = 1.0f) {
        pendingOneShots.push_back({c, v});
        ++playCount;
    }
    static float& listenerVolume();  // global volume, 0..1
};

}  // namespace engine
