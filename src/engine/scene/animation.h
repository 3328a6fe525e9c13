#pragma once
// A player of named clips: each clip moves objects under its owner through keyed positions
// and rotations, and names calls at fixed times of the clip that whoever listens carries out.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

struct AnimationKey {
    float time = 0;
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngles{0.0f};
};

// Keys of one object, found by its path under the player's object ("" = the object itself).
struct AnimationTrack {
    std::string path;
    std::vector<AnimationKey> keys;  // by time
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    float value = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time
};

// The pose of a track at a time: the keys on either side blended, the first or last outside.
AnimationKey sample(const AnimationTrack& track, float time);

class Animation : public Behaviour {
public:
    std::vector<AnimationClip> clips;
    // An event of the playing clip whose time has come; raised in time order.
    Event<const AnimationEvent&> eventReached;

    // Starts the clip from its beginning; false (logged) for a name no clip has.
    bool play(std::string_view name);
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }
    // The clip playing or last played; empty before the first play.
    const std::string& clip() const { return clipName_; }
    float time() const { return time_; }

    void update() override;

private:
    void pose(const AnimationClip& clip, float time);

    const AnimationClip* playing_ = nullptr;
    std::string clipName_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace engine
