// World values are cached: every kind of local write, at any depth above, shows in the next read.
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

glm::quat fromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The world matrix built from scratch out of the local values up the chain.
glm::mat4 uncachedWorld(const engine::Object* o) {
    glm::mat4 m(1.0f);
    for (; o; o = o->parent()) {
        const engine::Transform& t = o->transform;
        m = glm::scale(glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation()),
                       t.localScale) *
            m;
    }
    return m;
}

void expectNear(const glm::mat4& a, const glm::mat4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

struct Chain {
    engine::World world;
    engine::Object* root = world.createObject("root");
    engine::Object* mid = root->createChild("mid");
    engine::Object* leaf = mid->createChild("leaf");
    engine::Object* other = world.createObject("other");
    Chain() {
        root->transform.localPosition = {1, 2, 3};
        root->transform.localEulerAngles = {0, 30, 0};
        mid->transform.localPosition = {0, 1, 0};
        mid->transform.localEulerAngles = {20, 0, 10};
        leaf->transform.localPosition = {0.5f, 0, 2};
        other->transform.localPosition = {-4, 0, 0};
        other->transform.localScale = {2, 2, 2};
    }
};

TEST(Transform, EveryLocalWriteAboveShowsInTheCachedWorldValues) {
    struct Write {
        const char* name;
        std::function<void(Chain&)> apply;
    };
    const std::vector<Write> writes{
        {"root position", [](Chain& c) { c.root->transform.localPosition.z += 5; }},
        {"root euler", [](Chain& c) { c.root->transform.localEulerAngles.y = -75; }},
        {"root scale",
         [](Chain& c) {
             c.root->transform.localScale = {1, 3, 1};
         }},
        {"mid quaternion",
         [](Chain& c) {
             c.mid->transform.setLocalRotation(fromEuler({0, 0, 45}));
         }},
        {"mid euler after a quaternion", [](Chain& c) { c.mid->transform.localEulerAngles.x = 60; }},
        {"mid world position",
         [](Chain& c) {
             c.mid->transform.setPosition({7, 0, 7});
         }},
        {"leaf world euler",
         [](Chain& c) {
             c.leaf->transform.setEulerAngles({0, 90, 0});
         }},
        {"leaf position",
         [](Chain& c) {
             c.leaf->transform.localPosition = {0, -1, 0};
         }},
        {"mid moved under another parent", [](Chain& c) { c.mid->setParent(c.other); }},
        {"other parent turned",
         [](Chain& c) {
             c.other->transform.localEulerAngles = {0, 0, 90};
         }},
        {"mid moved to the root", [](Chain& c) { c.mid->setParent(nullptr); }},
    };
    Chain c;
    for (const Write& w : writes) {
        (void)c.leaf->transform.localToWorld();  // cached before the write
        w.apply(c);
        const glm::mat4 expected = uncachedWorld(c.leaf);
        expectNear(c.leaf->transform.localToWorld(), expected, w.name);
        const glm::vec3 p = c.leaf->transform.position();
        EXPECT_NEAR(glm::distance(p, glm::vec3(expected[3])), 0.0f, 1e-4f) << w.name;
        glm::quat rotation(1, 0, 0, 0);
        for (const engine::Object* o = c.leaf; o; o = o->parent()) rotation = o->transform.localRotation() * rotation;
        EXPECT_NEAR(std::abs(glm::dot(c.leaf->transform.rotation(), rotation)), 1.0f, 1e-5f) << w.name;
    }
}

TEST(Transform, RotationsKeepWhatWasSet) {
    engine::World world;
    engine::Transform& t = world.createObject("bone")->transform;
    t.localEulerAngles = {10, 200, -30};
    (void)t.rotation();
    EXPECT_EQ(t.localEulerAngles, glm::vec3(10, 200, -30));  // reading never rewrites the angles

    const glm::quat q = glm::normalize(glm::quat(0.9f, 0.1f, -0.3f, 0.2f));
    t.setLocalRotation(q);
    EXPECT_EQ(t.localRotation(), q);  // no round trip through the angles
    const glm::quat back = fromEuler(t.localEulerAngles);
    EXPECT_NEAR(std::abs(glm::dot(back, q)), 1.0f, 1e-5f);  // and the angles describe it

    const glm::vec3 saved{5, 6, 7};
    t.setLocalRotation(fromEuler(saved), saved);
    EXPECT_EQ(t.localEulerAngles, saved);
}

}  // namespace
