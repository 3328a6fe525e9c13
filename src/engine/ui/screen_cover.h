#pragma once
// Whether a panel hides the scene: a plain image at the top of a canvas (the canvas itself or
// one of its children) that fills the whole screen at half opacity or more, such as the
// results or pause screen's backdrop. What lies behind it need not be drawn afresh.
#include "engine/core/world.h"

namespace engine::ui {

bool screenCovered(World& world);

}  // namespace engine::ui
