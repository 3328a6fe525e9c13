/*
 * Runs a train along its track and sends it back to the start at the end. StartMove, called after
 * the start delay, sets the flag update waits for.
 */
#include "runs/props/locomotive_controller.h"

#include <glm/glm.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace {
constexpr float kArrived = 0.01f;

// Lands exactly on the target once the step covers the gap: 0.3 left with a step of 0.5 gives the
// end itself.
glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float step) {
    const glm::vec3 gap = to - from;
    const float left = glm::length(gap);
    return left <= step || left == 0.0f ? to : from + gap / left * step;
}
}  // namespace

void LocomotiveController::start() {
    myTransform = &transform();
    if (startPos) myTransform->setPosition(startPos->position());
    invoke("StartMove", startDelay, [this] { StartMove(); });
}

void LocomotiveController::update() {
    if (!move) return;
    // A track without both ends is scene content gone wrong: the train waits, and tries again.
    if (!startPos || !endPos) {
        spdlog::debug("{}: the track has no start or end", object().name);
        return;
    }
    const glm::vec3 end = endPos->position();
    // The jump back and the next step share a frame, so the train never rests at the start.
    if (glm::distance(myTransform->position(), end) <= kArrived) myTransform->setPosition(startPos->position());
    myTransform->setPosition(moveTowards(myTransform->position(), end, speed * world().time().deltaTime));
}
