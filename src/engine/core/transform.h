#pragma once
// Position, Euler rotation (degrees, applied Y then X then Z) and scale, relative to the parent.
// The game writes the local values directly; the world matrix, position and rotation are kept
// from the last read and rebuilt only when a local value of this transform or of a parent
// differs from the one they were built from (a parent's rebuild restamps its whole subtree).
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
public:
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    // The local rotation as a quaternion: the one given to setLocalRotation, or made from
    // localEulerAngles when those were written since.
    glm::quat localRotation() const;
    void setLocalRotation(const glm::quat& q);
    // The same with the Euler angles the caller already holds for q (a saved pose).
    void setLocalRotation(const glm::quat& q, const glm::vec3& eulerDegrees);
    glm::mat4 localMatrix() const;
    const glm::mat4& localToWorld() const;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    // The parent's world rotation (identity at the root).
    glm::quat parentRotation() const;
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& worldDegrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    Object* object() const { return owner_; }  // the object this transform places

private:
    friend class Object;
    const Transform* parent() const;
    // Brings the cached values up to date with this transform's and its parents' local values.
    void refresh() const;
    void rebuildIfChanged(const Transform* parent) const;
    const glm::quat& refreshLocalRotation() const;

    Object* owner_ = nullptr;
    // The local values the cache was built from (NaN: not built yet).
    mutable glm::vec3 builtPosition_{std::numeric_limits<float>::quiet_NaN()};
    mutable glm::vec3 builtEuler_{std::numeric_limits<float>::quiet_NaN()};
    mutable glm::vec3 builtScale_{1.0f};
    mutable glm::quat localQuat_{1, 0, 0, 0};
    mutable glm::quat worldQuat_{1, 0, 0, 0};
    mutable glm::mat4 world_{1.0f};
    // A stamp unique to each rebuild, and the parent's stamp it was built on (0: the root).
    mutable std::uint64_t stamp_ = 0;
    mutable std::uint64_t parentStamp_ = 0;
    mutable bool localChanged_ = false;  // a new local rotation since the last rebuild
};

}  // namespace engine
