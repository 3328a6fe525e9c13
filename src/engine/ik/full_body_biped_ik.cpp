/*
 * Moves the body bone part of the way to its target, then runs the inherited biped solve, so spine
 * and limbs work from the shifted body.
 */
#include "engine/ik/full_body_biped_ik.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

void FullBodyBipedIK::copyFrom(const BipedIK& other) {
    spine = other.spine;
    leftHand = other.leftHand;
    rightHand = other.rightHand;
    leftFoot = other.leftFoot;
    rightFoot = other.rightFoot;
    look = other.look;
}

void FullBodyBipedIK::lateUpdate() {
    if (solveEveryFrame) solveFullBody();
}

void FullBodyBipedIK::solveFullBody() {
    if (body.bone) {
        // From the same rest each frame, so the weight means the same every time.
        if (!hasBodyRest_) bodyRest_ = body.bone->localPosition;
        // The rest position is taken once, on the first solve with a bone set; later solves write
        // it back before blending.
        hasBodyRest_ = true;
        body.bone->localPosition = bodyRest_;
        if (body.target)
            body.bone->setPosition(
                glm::mix(body.bone->position(), body.target->position(), std::clamp(body.positionWeight, 0.0f, 1.0f)));
    }
    solve();
}

}  // namespace engine
