#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/object.h"

namespace engine {

namespace {
glm::quat fromEulerDegrees(const glm::vec3& e) {
    const glm::vec3 r = glm::radians(e);
    // Y (yaw), then X (pitch), then Z (roll).
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::vec3 toEulerDegrees(const glm::quat& q) {
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}
const Transform* parentOf(const Object* owner) {
    return owner && owner->parent() ? &owner->parent()->transform : nullptr;
}
}  // namespace

glm::quat Transform::localRotation() const { return fromEulerDegrees(localEulerAngles); }
void Transform::setLocalRotation(const glm::quat& q) { localEulerAngles = toEulerDegrees(q); }

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation());
    return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorld() const {
    const Transform* p = parentOf(owner_);
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parentOf(owner_);
    return p ? glm::vec3(p->localToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parentOf(owner_);
    localPosition = p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    const Transform* p = parentOf(owner_);
    return p ? p->rotation() * localRotation() : localRotation();
}

glm::vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }

void Transform::setEulerAngles(const glm::vec3& worldDegrees) {
    const Transform* p = parentOf(owner_);
    const glm::quat q = fromEulerDegrees(worldDegrees);
    setLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

}  // namespace engine
