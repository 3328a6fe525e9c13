/*
 * Turns spine, limbs and head towards their targets, starting from a stored rest pose.
 * captureRest() stores that pose and must run once the bones are assigned; solve() puts it back
 * first, so turns do not add up from one solve to the next. The spine and the body are turned
 * before the limbs because a bone carries those below it: a hand placed first would be dragged off
 * its target.
 */
#include "engine/ik/biped_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/two_bone.h"

namespace engine {

namespace {

void setWorldRotation(Transform& bone, const glm::quat& world) {
    bone.setLocalRotation(glm::normalize(glm::inverse(bone.parentRotation()) * world));
}

// In degrees. A near-zero vector gives 0, and the clamp keeps rounding just past 1 from making
// acos return NaN.
float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace

// Skips unset bones and stores a bone used in two roles once. Bones assigned later are not reset
// by solve() until this runs again.
void BipedIK::captureRest() {
    rest_.clear();
    for (Transform* t : {spine.bone, look.head, look.body, leftHand.upper, leftHand.lower, leftHand.end,
                         rightHand.upper, rightHand.lower, rightHand.end, leftFoot.upper, leftFoot.lower, leftFoot.end,
                         rightFoot.upper, rightFoot.lower, rightFoot.end})
        if (t && std::none_of(rest_.begin(), rest_.end(), [t](const Rest& r) { return r.bone == t; }))
            rest_.push_back({t, t->localRotation(), t->localEulerAngles});
}

void BipedIK::lateUpdate() {
    // The pose is only seen: every solve starts from the rest pose, so a step nobody sees can
    // skip it and the next drawn one still shows the same pose.
    if (solveEveryFrame && world().drawsThisFrame()) solve();
}

void BipedIK::solve() {
    for (const Rest& r : rest_) r.bone->setLocalRotation(r.rotation, r.euler);
    solveSpine();
    solveLook(look.bodyWeight);
    for (const LimbGoal* limb : {&leftHand, &rightHand, &leftFoot, &rightFoot}) solveLimb(*limb);
    solveLook(0.0f);
}

void BipedIK::solveSpine() {
    if (!spine.bone || !spine.tip || !spine.target || spine.positionWeight <= 0.0f) return;
    const glm::vec3 base = spine.bone->position();
    const glm::vec3 tip = spine.tip->position();
    const glm::vec3 goal = glm::mix(tip, spine.target->position(), std::clamp(spine.positionWeight, 0.0f, 1.0f));
    float angle = angleBetween(tip - base, goal - base);
    if (angle < spine.tolerance) return;
    float weight = 1.0f;
    // A turn past the limit is asked for in part: 60 degrees with maxAngle 45 gives weight 0.75.
    if (spine.useLimits && angle > spine.maxAngle) weight = spine.maxAngle / angle;
    // The tip may sit several bones down the chain, so its place in the spine bone's own space is
    // computed, not read from localPosition.
    const glm::vec3 tipLocal = glm::inverse(spine.bone->localToWorld()) * glm::vec4(tip, 1.0f);
    aimBone(*spine.bone, tipLocal, goal, weight);
}

void BipedIK::solveLimb(const LimbGoal& limb) {
    if (!limb.upper || !limb.lower || !limb.end || !limb.target) return;
    const float pw = std::clamp(limb.positionWeight, 0.0f, 1.0f);
    const glm::vec3 root = limb.upper->position();
    const glm::vec3 mid = limb.lower->position();
    const glm::vec3 end = limb.end->position();
    const float upperLen = glm::length(mid - root);
    const float lowerLen = glm::length(end - mid);
    if (upperLen < 1e-5f || lowerLen < 1e-5f) return;

    if (pw > 0.0f) {
        const glm::vec3 goal = glm::mix(end, limb.target->position(), pw);
        const glm::vec3 axis = goal - root;
        // Less its part along the axis, this is the sideways bend: root at the origin, goal (0,
        // -2, 0) and joint (0.3, -1, 0) leave (0.3, 0, 0).
        glm::vec3 currentBend = mid - root;
        if (glm::length(axis) > 1e-6f)
            currentBend -= glm::normalize(axis) * glm::dot(currentBend, glm::normalize(axis));
        glm::vec3 rootSpace = object().transform.rotation() * limb.bendGoal;
        if (limb.bendTarget) {
            glm::vec3 towards = limb.bendTarget->position() - root;
            if (glm::length(axis) > 1e-6f) towards -= glm::normalize(axis) * glm::dot(towards, glm::normalize(axis));
            if (glm::length(towards) > 1e-6f) rootSpace = glm::normalize(towards);
        }
        const float currentLen = glm::length(currentBend);
        // A straight limb has no bend of its own, so the wanted direction stands in.
        const glm::vec3 currentDir = currentLen > 1e-6f ? currentBend / currentLen : rootSpace;
        const glm::vec3 hint = glm::mix(currentDir, rootSpace, std::clamp(limb.bendWeight, 0.0f, 1.0f));
        const glm::vec3 newMid = twoBoneMidpoint(root, upperLen, lowerLen, goal, hint);
        // Upper first, since it carries the lower bone. Using localPosition needs each joint to be
        // a direct child of the one before.
        aimBone(*limb.upper, limb.lower->localPosition, newMid, 1.0f);
        aimBone(*limb.lower, limb.end->localPosition, goal, 1.0f);
    }
    const float rw = std::clamp(limb.rotationWeight, 0.0f, 1.0f);
    if (rw > 0.0f) setWorldRotation(*limb.end, glm::slerp(limb.end->rotation(), limb.target->rotation(), rw));
}

// A share above 0 turns the body, a share of 0 the head.
void BipedIK::solveLook(float bodyShare) {
    if (!look.target || look.weight <= 0.0f) return;
    const glm::vec3 at = look.target->position();
    if (bodyShare > 0.0f) {
        if (look.body) aimAxis(*look.body, {0, 0, 1}, at, look.weight * bodyShare);
        return;
    }
    if (look.head) aimAxis(*look.head, {0, 0, 1}, at, look.weight * look.headWeight);
}

}  // namespace engine
