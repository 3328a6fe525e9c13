#pragma once
// The drop shadow of a HUD text (layout type "Shadow"); the popups fade it with the text.
#include <glm/glm.hpp>

#include "engine/core/object.h"

struct TextShadow : engine::Component {
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 effectDistance{2.0f, -2.0f};
};

// Makes "Shadow" known to the layout reader; safe to call more than once.
void registerTextShadow();
