/*
 * Turns local values into world matrices and rotations, rebuilding them lazily. World reads go
 * through refresh(), which works from the root down and lets rebuildIfChanged() compare each
 * transform with what it was last built from. Setters write only local values, so a change shows
 * at the next read. The cache is mutable behind const methods: even a read may write, so one tree
 * must not be read from several threads at once.
 */
#include "engine/core/transform.h"

#include <array>
#include <atomic>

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
    // The extraction order must match the one in fromEulerDegrees(), or the angles would describe
    // another rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}
// The first stamp is 1, which leaves 0 for "no parent" and "not built yet". Only uniqueness
// counts, so relaxed ordering is enough.
std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

const Transform* Transform::parent() const {
    return owner_ && owner_->parent() ? &owner_->parent()->transform : nullptr;
}

const glm::quat& Transform::refreshLocalRotation() const {
    // The NaN that builtEuler_ starts with equals nothing, so the first read gets here too.
    if (localEulerAngles != builtEuler_) {
        localQuat_ = fromEulerDegrees(localEulerAngles);
        builtEuler_ = localEulerAngles;
        localChanged_ = true;  // the world values are still to be rebuilt from it
    }
    return localQuat_;
}

void Transform::refresh() const {
    // Walk up to the root first, then rebuild downwards only where something changed.
    std::array<const Transform*, 64> chain;
    std::size_t n = 0;
    for (const Transform* t = this; t && n < chain.size(); t = t->parent()) chain[n++] = t;
    // Non-null only when the array filled up before the root. For a transform 70 levels deep the
    // array holds it and 63 ancestors, and the recursion brings the other 6 up to date first.
    const Transform* above = n == chain.size() ? chain[n - 1]->parent() : nullptr;
    if (above) above->refresh();  // deeper than any scene we build
    while (n > 0) {
        const Transform& t = *chain[--n];
        t.rebuildIfChanged(above);
        above = &t;
    }
}

void Transform::rebuildIfChanged(const Transform* p) const {
    const std::uint64_t onStamp = p ? p->stamp_ : 0;
    // A new stamp on the parent forces a rebuild here, and the new stamp_ set below does the same
    // for the next level down. Stamps are never shared between transforms, so a change of parent
    // is noticed as well.
    if (!localChanged_ && onStamp == parentStamp_ && localPosition == builtPosition_ &&
        localEulerAngles == builtEuler_ && localScale == builtScale_)
        return;
    refreshLocalRotation();
    builtPosition_ = localPosition;
    builtScale_ = localScale;
    const glm::mat4 local = localMatrix();
    world_ = p ? p->world_ * local : local;
    // Multiplied up separately from the matrix, because scale in the matrix would distort a
    // rotation read back from it.
    worldQuat_ = p ? p->worldQuat_ * localQuat_ : localQuat_;
    parentStamp_ = onStamp;
    localChanged_ = false;
    stamp_ = nextStamp();
}

glm::quat Transform::localRotation() const { return refreshLocalRotation(); }

void Transform::setLocalRotation(const glm::quat& q) { setLocalRotation(q, toEulerDegrees(q)); }

void Transform::setLocalRotation(const glm::quat& q, const glm::vec3& eulerDegrees) {
    localEulerAngles = eulerDegrees;
    // The quaternion stays as given: reading it back never goes through the angles.
    builtEuler_ = eulerDegrees;
    localQuat_ = q;
    localChanged_ = true;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    // Scale acts first, then rotation, then translation.
    m *= glm::mat4_cast(refreshLocalRotation());
    return glm::scale(m, localScale);
}

const glm::mat4& Transform::localToWorld() const {
    refresh();
    return world_;
}

glm::vec3 Transform::position() const {
    refresh();
    return glm::vec3(world_[3]);
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    // Needs a parent matrix that can be inverted, so no zero scale above. With an unrotated parent
    // at x = 10 and scale 2, world x = 14 gives local x = (14 - 10) / 2 = 2.
    localPosition = p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    refresh();
    return worldQuat_;
}

glm::quat Transform::parentRotation() const {
    const Transform* p = parent();
    return p ? p->rotation() : glm::quat(1, 0, 0, 0);
}

glm::vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }

void Transform::setEulerAngles(const glm::vec3& worldDegrees) {
    const glm::quat q = fromEulerDegrees(worldDegrees);
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(glm::inverse(parentRotation()) * q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

}  // namespace engine
