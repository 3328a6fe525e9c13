#pragma once
// Builds a level's scenery props under its level object, as the scene content places them,
// and registers the templates they instantiate ("Props/flare").
#include <vector>

#include "core/game_types.h"

namespace engine {
class Object;
}
struct PropRecord;

void registerPropTemplates();
void addProps(engine::Object& level, const std::vector<PropRecord>& props, WeatherType weather);
