#pragma once
// The biped solver with a body effector: before the limbs reach their targets the body bone
// (the pelvis) moves part of the way to its own target, so the whole figure settles into a pose.
#include <glm/glm.hpp>

#include "engine/ik/biped_ik.h"

namespace engine {

struct BodyEffector {
    Transform* bone = nullptr;
    Transform* target = nullptr;
    float positionWeight = 0.0f;
};

class FullBodyBipedIK : public BipedIK {
public:
    BodyEffector body;

    // Takes over the bones and goals of a plain solver (the rider template's).
    void copyFrom(const BipedIK& other);
    void solveFullBody();
    void lateUpdate() override;

private:
    glm::vec3 bodyRest_{0.0f};
    bool hasBodyRest_ = false;
};

}  // namespace engine
