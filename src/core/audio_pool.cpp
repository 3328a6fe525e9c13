/*
 * Builds the audio sources for each pool and plays them in rotation, throttled by game time.
 * buildPools must run before play, which needs length and sources filled.
 */
#include "core/audio_pool.h"

#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

void AudioPool::play() {
    if (length <= 0 || sources.empty()) return;
    const auto now = static_cast<float>(engine::World::current().time().time);
    if (!(now - lastPlay > minInterval)) return;
    lastPlay = now;
    // Guards against an index left over from a longer source list.
    if (index < 0 || index >= static_cast<int>(sources.size())) index = 0;
    if (engine::AudioSource* s = sources[static_cast<std::size_t>(index)]) s->play();
    // Moves on even past a null source, so three variants go 0, 1, 2, 0.
    index = (index + 1) % length;
}

void AudioPool::setVolume(float newVolume) {
    for (engine::AudioSource* s : sources)
        if (s) s->volume = newVolume;
}

void buildPools(std::vector<AudioPool>& pools, engine::Object& parent, AudioList& audioList) {
    for (AudioPool& p : pools) {
        p.length = static_cast<int>(p.clips.size());
        p.sources.clear();
        for (const std::string& clip : p.clips) {
            auto& src = parent.createChild(clip)->addComponent<engine::AudioSource>();
            src.clip = clip;
            p.sources.push_back(&src);
        }
        // Stores a pointer into the vector, so `pools` must not be resized or moved while the list
        // is in use.
        audioList[p.type] = &p;
    }
}

void playFromList(const AudioList& audioList, AudioType type) {
    if (auto it = audioList.find(type); it != audioList.end() && it->second) it->second->play();
}
