#pragma once
// The level's in-game advertising placements, switched on or off once when the level starts,
// by the player's group in the advertising A/B test. No service fills them: they only exist
// and are switched.
#include <vector>

#include "engine/core/behaviour.h"

class AnzuActivator : public engine::Behaviour {
public:
    std::vector<engine::Object*> target;
    void start() override;
};

// Marks the level's cameras for in-game advertising; does nothing.
class AnzuCamera : public engine::Behaviour {};
