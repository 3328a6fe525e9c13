#pragma once
// The scenery props a level's data file places beside its road ("props" in
// data/levels/<level>.json): trains on their tracks, spinning props, flares and triggers.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "runs/props/base_trigger.h"

namespace engine::data {
class Record;
}

enum class PropKind { Train, Spinner, Flares, Trigger };

struct PropRecord {
    PropKind kind = PropKind::Trigger;
    std::string name;
    glm::vec3 at{0.0f};   // a train's track start; where every other prop stands
    glm::vec3 end{0.0f};  // a train's track end
    float speed = 0;      // a train's units per second, a spinner's degrees per second
    float startDelay = 0;
    float size = 1;  // a spinner's sail length, a flare's width
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<glm::vec3> points;     // flares: where each one sits
    std::vector<WeatherType> shownAt;  // flares: the times of day they are lit
    TriggerType triggerType = TriggerType::AI;
    int lightmapIndex = -1;  // baked light map of the prop, -1 for none

    // One entry of "props"; throws engine::data::ContentError naming file, entry and field.
    static PropRecord read(engine::data::Record& r);
};
