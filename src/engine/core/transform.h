#pragma once
// Position, Euler rotation (degrees, applied Y then X then Z) and scale, relative to the parent.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
public:
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    glm::quat localRotation() const;
    void setLocalRotation(const glm::quat& q);
    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& worldDegrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;

private:
    friend class Object;
    Object* owner_ = nullptr;
};

}  // namespace engine
