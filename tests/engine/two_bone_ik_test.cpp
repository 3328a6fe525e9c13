// The analytic two-bone solver and the biped solver on a small arm.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ik/biped_ik.h"
#include "engine/ik/two_bone.h"

namespace {

struct MidCase {
    glm::vec3 target;
    glm::vec3 bend;
};

TEST(TwoBone, MidpointKeepsBothLengthsAndBendsToTheHint) {
    const glm::vec3 root{0, 0, 0};
    const MidCase cases[] = {
        {{0.5f, 0.2f, 0.1f}, {0, 1, 0}}, {{0, -0.6f, 0.3f}, {0, 0, -1}}, {{0.1f, 0.1f, 0.1f}, {1, 0, 0}}};
    for (const auto& c : cases) {
        const glm::vec3 mid = engine::twoBoneMidpoint(root, 0.4f, 0.35f, c.target, c.bend);
        EXPECT_NEAR(glm::distance(root, mid), 0.4f, 1e-4f);
        EXPECT_NEAR(glm::distance(mid, c.target), 0.35f, 1e-3f);
        const glm::vec3 dir = glm::normalize(c.target - root);
        const glm::vec3 side = (mid - root) - dir * glm::dot(mid - root, dir);
        EXPECT_GT(glm::dot(side, c.bend), 0.0f);
    }
}

TEST(TwoBone, OutOfReachStretchesTowardsTheTarget) {
    const glm::vec3 mid = engine::twoBoneMidpoint({0, 0, 0}, 0.4f, 0.35f, {0, 0, 5}, {0, 1, 0});
    EXPECT_NEAR(mid.z, 0.4f, 1e-3f);
    EXPECT_NEAR(mid.y, 0.0f, 0.02f);
}

TEST(BipedSolver, HandReachesItsTargetUnderATurnedParent) {
    engine::World world;
    engine::Object* root = world.createObject("rider");
    root->transform.localEulerAngles = {0, 40, 10};
    engine::Object* shoulder = root->createChild("shoulder");
    shoulder->transform.localPosition = {0.2f, 1.5f, 0};
    engine::Object* elbow = shoulder->createChild("elbow");
    elbow->transform.localPosition = {0, -0.32f, 0};
    engine::Object* hand = elbow->createChild("hand");
    hand->transform.localPosition = {0, -0.3f, 0};
    engine::Object* grip = world.createObject("grip");
    grip->transform.localPosition = {0.2f, 1.1f, 0.3f};
    grip->transform.localEulerAngles = {0, 0, 30};

    auto& ik = root->addComponent<engine::BipedIK>();
    ik.rightHand = {&shoulder->transform, &elbow->transform, &hand->transform, &grip->transform};
    ik.rightHand.bendGoal = {1, -1, 0};
    ik.captureRest();
    for (int i = 0; i < 3; ++i) ik.solve();  // the same pose every time: solves from rest
    EXPECT_LT(glm::distance(hand->transform.position(), grip->transform.position()), 1e-3f);
    const float sameWay = std::abs(glm::dot(hand->transform.rotation(), grip->transform.rotation()));
    EXPECT_NEAR(sameWay, 1.0f, 1e-4f);

    ik.rightHand.positionWeight = 0.5f;
    ik.rightHand.rotationWeight = 0.0f;
    ik.solve();
    EXPECT_GT(glm::distance(hand->transform.position(), grip->transform.position()), 0.05f);
}

}  // namespace
