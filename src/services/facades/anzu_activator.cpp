/*
 * Reads the group check once and applies that answer to the whole list, skipping null entries.
 */
#include "services/facades/anzu_activator.h"

#include "runs/game_controller.h"

void AnzuActivator::start() {
    const bool active = GameController::IsAnzuActive();
    for (engine::Object* placement : target)
        if (placement) placement->setActive(active);
}
