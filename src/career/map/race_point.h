#pragma once
// A point of a map picture, as the career map and the mission map draw them: a toggle named
// `name` with its plate ("bg"), its selection ring ("selected"), its number and the line on
// to the next point ("line").
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"

// `place` and `next` are centres in the holder, from its top left, y down.
engine::Object* buildRacePoint(engine::Object& holder, const std::string& name, const std::string& label,
                               glm::vec2 place, std::optional<glm::vec2> next);

// Colours the point's plate and selection ring, and its line on.
void paintRacePoint(engine::Object& point, glm::vec4 plate, glm::vec4 line);
