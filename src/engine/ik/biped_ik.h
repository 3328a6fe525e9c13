#pragma once
// A small biped solver: the spine leans towards a point, hands and feet reach their
// targets with two-bone limbs, the head (and a little of the body) looks at a point.
// Each solve starts from the rest pose captured by captureRest(), so weights mean the
// same every frame instead of creeping towards full weight.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"

namespace engine {

class Transform;

struct LimbGoal {
    Transform* upper = nullptr;  // shoulder or hip bone
    Transform* lower = nullptr;  // elbow or knee bone
    Transform* end = nullptr;    // hand or foot bone
    Transform* target = nullptr;
    float positionWeight = 1.0f;
    float rotationWeight = 1.0f;
    float bendWeight = 0.5f;
    glm::vec3 bendGoal{0, 0, 1};      // preferred bend, in the biped root's space
    Transform* bendTarget = nullptr;  // when set, the bend points at it instead
};

struct SpineGoal {
    Transform* bone = nullptr;  // turned at its base
    Transform* tip = nullptr;   // the point that reaches (the neck)
    Transform* target = nullptr;
    float positionWeight = 0.3f;
    float tolerance = 0.5f;  // degrees: smaller corrections are skipped
    bool useLimits = true;
    float maxAngle = 50.0f;  // from the rest pose, with limits on
};

struct LookGoal {
    Transform* head = nullptr;  // looks along its local +z
    Transform* body = nullptr;  // turned a little towards the look as well
    Transform* target = nullptr;
    float weight = 1.0f;
    float bodyWeight = 0.1f;
    float headWeight = 1.0f;
    float eyesWeight = 0.5f;  // our riders have no separate eyes
};

class BipedIK : public Behaviour {
public:
    SpineGoal spine;
    LimbGoal leftHand, rightHand, leftFoot, rightFoot;
    LookGoal look;
    bool solveEveryFrame = true;

    // Remembers the current local rotations of every bone named above as the rest pose.
    void captureRest();
    void solve();
    void lateUpdate() override;

private:
    struct Rest {
        Transform* bone;
        glm::quat rotation;
        glm::vec3 euler;
    };
    std::vector<Rest> rest_;
    void solveSpine();
    void solveLimb(const LimbGoal& limb);
    void solveLook(float bodyShare);
};

}  // namespace engine
