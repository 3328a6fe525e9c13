#pragma once
// The rider on the bike: it leans into the steering, folds down over the tank with speed
// and straightens as the front wheel rises, wears the bike's suit, grips the bars, and hides
// its head in the first-person views. The limbs follow from the rider's biped solver.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class CarController;

class RiderController : public engine::Behaviour {
public:
    bool editMode = false;
    engine::Transform* riderPelvis = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
    std::vector<engine::Object*> renderers;
    engine::Object* bodyMaterial = nullptr;
    engine::Object* helmetMaterial = nullptr;
    CarController* carController = nullptr;
    engine::Transform* pelvisPivot = nullptr;
    engine::Transform* spinePivot = nullptr;
    engine::Transform* leftFootPivot = nullptr;
    engine::Transform* rightFootPivot = nullptr;
    engine::Transform* lookatPivot = nullptr;
    engine::Transform* camPivot = nullptr;
    glm::vec3 spinePos{0.0f};
    float dirFactor = 0;
    glm::vec3 spineBasePos{0.0f};
    bool isVisible = true;

    void start() override;
    void update() override;
    // One frame of lean and fold; public so tests can step it with a chosen frame time.
    void step(float dt);

    // Hides the head, helmet and eyes (first-person views); the body and arms stay.
    void HideRider(bool hide);
    // The bike's blinking: every part flips, but a hidden head stays hidden.
    void ToggleRenderers();
    // The grip pose of the fingers on the bars.
    void SetRider();
    // The pelvis sits on the bike's "pelvisPos" point.
    void placePelvis();

    static bool isHeadPart(std::string_view name);

private:
    void wearSuit();
};
