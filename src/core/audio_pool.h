#pragma once
// One pool per sound type: one audio source per recorded variant, played in turn
// and never more often than a minimum interval of game time.
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/audio_type.h"

namespace engine {
class Object;
struct AudioSource;
}  // namespace engine

struct AudioPool {
    std::string name;
    AudioType type = AudioType::SMALL_HORN;
    std::vector<std::string> clips;
    float minInterval = 0;
    std::vector<engine::AudioSource*> sources;
    int index = 0;
    int length = 0;
    // Minus infinity, so the first request is never taken for a repeat.
    float lastPlay = -std::numeric_limits<float>::infinity();

    // Dropped when the game clock moved no more than minInterval since the last play;
    // an empty pool plays nothing.
    void play();
    void setVolume(float newVolume);
};

using AudioList = std::unordered_map<AudioType, AudioPool*>;

// One child of `parent` per clip, named after it, holding an audio source with that clip;
// a later pool of the same type replaces an earlier one in `audioList`.
void buildPools(std::vector<AudioPool>& pools, engine::Object& parent, AudioList& audioList);

// play() on the pool of that type; a type without a pool plays nothing.
void playFromList(const AudioList& audioList, AudioType type);
