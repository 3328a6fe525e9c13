#pragma once
// A marked spot of a level: what kind of trigger the designer meant. Nothing acts on it yet.
#include "engine/core/behaviour.h"

enum class TriggerType : int { AI = 0, EXTRA_TIME = 1 };

class BaseTrigger : public engine::Behaviour {
public:
    TriggerType triggerType = TriggerType::AI;
};
