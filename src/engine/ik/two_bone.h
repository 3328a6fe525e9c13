#pragma once
// Analytic two-bone inverse kinematics (arm or leg) and the bone turn it needs.
#include <glm/glm.hpp>

namespace engine {

class Transform;

// Where the middle joint goes so that root-mid (upper) and mid-end (lower) reach target,
// bent towards bendHint. A target out of reach stretches the limb straight towards it.
glm::vec3 twoBoneMidpoint(const glm::vec3& root, float upper, float lower, const glm::vec3& target,
                          const glm::vec3& bendHint);

// Turns `bone` by the shortest arc so that the point at `childLocal` (its child's local
// position) moves towards the direction of `worldTarget`, by weight in [0, 1].
void aimBone(Transform& bone, const glm::vec3& childLocal, const glm::vec3& worldTarget, float weight);

// Turns `bone` so that its local axis `localAxis` points at `worldTarget`, by weight.
void aimAxis(Transform& bone, const glm::vec3& localAxis, const glm::vec3& worldTarget, float weight);

}  // namespace engine
