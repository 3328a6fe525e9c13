/*
 * Plays one clip at a time: play() rewinds and poses it, then each update() advances the time,
 * poses the tracks and raises the events now due. The playing clip is held as a pointer into
 * clips, so that list must not be changed while one plays.
 */
#include "engine/scene/animation.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace engine {

AnimationKey sample(const AnimationTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Finds the first key later than time; the returns above ensure it has a key before it. With
    // keys at 1 and 3, time 2.5 gives t = 0.75.
    const auto after = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    const AnimationKey& b = *after;
    const AnimationKey& a = *(after - 1);
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    return {time, glm::mix(a.position, b.position, t), glm::mix(a.eulerAngles, b.eulerAngles, t)};
}

bool Animation::play(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found == clips.end()) {
        spdlog::error("{}: no animation clip '{}'", object().name, name);
        return false;
    }
    playing_ = &*found;
    clipName_ = found->name;
    time_ = 0;
    nextEvent_ = 0;
    // Shows the first pose at once; events at time 0 wait for the next update().
    pose(*found, 0);
    return true;
}

void Animation::update() {
    if (!playing_) return;
    const AnimationClip& clip = *playing_;
    // Clamped so that the last pose falls exactly on the clip's end.
    time_ = std::min(time_ + world().time().deltaTime, clip.length);
    pose(clip, time_);
    // A listener may start another clip or end the scene: stop at once when it does.
    while (playing_ == &clip && nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
        // Copied, and the index moved on, before raising, because a listener may call play(),
        // which resets nextEvent_.
        const AnimationEvent event = clip.events[nextEvent_++];
        eventReached.raise(event);
    }
    if (playing_ == &clip && time_ >= clip.length && nextEvent_ >= clip.events.size()) playing_ = nullptr;
}

void Animation::pose(const AnimationClip& clip, float time) {
    for (const AnimationTrack& track : clip.tracks) {
        Object* target = track.path.empty() ? &object() : object().find(track.path);
        if (!target || track.keys.empty()) continue;
        const AnimationKey key = sample(track, time);
        target->transform.localPosition = key.position;
        target->transform.localEulerAngles = key.eulerAngles;
    }
}

}  // namespace engine
