/*
 * Poses the rider each frame from the bike's state and dresses it once at the start. start()
 * stores the spine's rest position, seats the pelvis, puts on the suit and closes the hands;
 * update() then hands the frame time to step(), which smooths the steering into dirFactor and
 * moves the pelvis and spine by it. start() has to run before step(), because the fold is measured
 * from the stored rest position. HideRider and ToggleRenderers work apart from the pose, on the
 * renderers list and isVisible.
 */
#include "riding/rider_controller.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/bike_catalogue.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/material.h"
#include "riding/car_controller.h"
#include "riding/transform_owner.h"

namespace {
constexpr std::array<std::string_view, 3> headParts{"_helm", "streetbiker_head", "eye"};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The weight is clamped, so a long frame lands on the target and does not pass it: with rate 10, a
// dt of 0.1 or more gives weight 1.
float blend(float a, float b, float w) { return a + (b - a) * clamp01(w); }

// Local Euler angles of a finger's three joints.
struct Grip {
    glm::vec3 first, second, third;
};
constexpr Grip kLeftThumb{{37, 50, 45}, {0, 7, 6}, {7, -26, 13}};
constexpr Grip kRightThumb{{0, 23, 338}, {0, 343, 16}, {7, 334, 13}};
constexpr glm::vec3 kLeftFingerRolls{75, 70, 30};

engine::Object* firstChild(engine::Object* o) {
    return o && !o->children().empty() ? o->children().front().get() : nullptr;
}

// Poses up to five children of the hand, each a chain followed through first children; a chain
// shorter than three joints just ends early. The thumb is found by name, so its place among the
// five does not matter.
void grip(engine::Object* hand, std::string_view thumbName, const Grip& thumb, glm::vec3 rolls) {
    if (!hand) return;
    const auto& fingers = hand->children();
    for (std::size_t i = 0; i < fingers.size() && i < 5; ++i) {
        engine::Object* joint = fingers[i].get();
        if (joint->name == thumbName) {
            for (const glm::vec3& angles : {thumb.first, thumb.second, thumb.third}) {
                if (!joint) break;
                joint->transform.localEulerAngles = angles;
                joint = firstChild(joint);
            }
            continue;
        }
        // Other fingers keep their spread and bend (x, y) and curl round the bar.
        for (float roll : {rolls.x, rolls.y, rolls.z}) {
            if (!joint) break;
            joint->transform.localEulerAngles.z = roll;
            joint = firstChild(joint);
        }
    }
}
}  // namespace

bool RiderController::isHeadPart(std::string_view name) {
    for (std::string_view part : headParts)
        if (name.find(part) != std::string_view::npos) return true;
    return false;
}

void RiderController::start() {
    if (spinePivot) spinePos = spineBasePos = spinePivot->localPosition;
    placePelvis();
    wearSuit();
    SetRider();  // our biped solver poses no fingers: the grip is set once
}

// The suit and helmet of the bike's catalogue entry, as the textures of the body and helmet
// materials; a suit that is not a texture leaves the material without one.
void RiderController::wearSuit() {
    const CarData* car = carController ? BikeCatalogue::current().getCarWithModel(carController->model) : nullptr;
    if (!car) return;
    const std::string suit = std::to_string(car->suitIndex);
    for (auto [holder, path] : {std::pair{bodyMaterial, "Driver/Textures/body_v" + suit},
                                std::pair{helmetMaterial, "Driver/Textures/helmet_v" + suit}}) {
        // Suit index 3 gives body_v3 and helmet_v3; only the holder's first material takes the
        // texture.
        auto* slot = holder ? holder->getComponent<engine::MeshMaterials>() : nullptr;
        if (!slot || slot->materials.empty()) continue;
        slot->materials.front()->textures["_MainTex"] = engine::Textures::has(path) ? path : "";
    }
    // The materials are shared by every part of the suit.
    std::vector<engine::MeshMaterials*> parts;
    object().getComponentsInChildren(parts, true);
    for (auto* p : parts) p->apply();
}

void RiderController::placePelvis() {
    if (!riderPelvis || !pelvisPivot) return;
    riderPelvis->setPosition(pelvisPivot->position());
    riderPelvis->setEulerAngles(pelvisPivot->eulerAngles());
}

void RiderController::update() { step(world().time().deltaTime); }

void RiderController::step(float dt) {
    if (!carController) return;
    const CarData* car = BikeCatalogue::current().getCarWithModel(carController->model);
    // The catalogue's factors win; a model it does not list falls back to the controller's own
    // lean factor and a plain fold of 1.
    const float xRotationFactor = car ? car->xRotationFactor : carController->xRotationFactor;
    const float riderFoldFactor = car ? car->riderFoldFactor : 1.0f;

    // Lean input.
    float target = carController->steeringAngle, rate = 10.0f;
    // The fold grows with speed and is full from 150: a speed of 75 gives 0.5.
    const float foldScale = clamp01(carController->currentSpeed / 150.0f);
    if (editMode) {
        float roll = carController->bodyTransform ? carController->bodyTransform->localEulerAngles.z : 0.0f;
        roll = std::fmod(roll + 360.0f, 360.0f);
        if (roll > 90.0f) roll = 360.0f - roll;
        target = roll / 10.0f;
        rate = 5.0f;
    }
    dirFactor = blend(dirFactor, target, rate * dt);

    // The pelvis slides towards the lean.
    if (riderPelvis && pelvisPivot) {
        // Starts from the pivot's position each frame, so the sideways shift does not add up over
        // time.
        glm::vec3 at = pelvisPivot->localPosition;
        at.x += xRotationFactor * dirFactor * 0.005f;
        riderPelvis->localPosition = at;
    }
    if (editMode) {
        placePelvis();
        return;
    }

    // The spine folds forward with speed, less as the front wheel rises, and leans.
    if (!spinePivot) return;
    // A frontLiftDuration of 0.1 leaves 0.7 of the fold; from about 0.33 none is left and the
    // spine eases back to its rest height.
    const float fold = riderFoldFactor * clamp01(1.0f - 3.0f * carController->frontLiftDuration);
    const glm::vec3 forward = spinePivot->forward();
    spinePos.y = spineBasePos.y + forward.y * fold * foldScale * 0.6f;
    spinePos.z = spineBasePos.z + forward.z * fold * foldScale * 0.6f;
    spinePos.x = xRotationFactor * dirFactor * -0.01f;
    spinePivot->localPosition += (spinePos - spinePivot->localPosition) * clamp01(10.0f * dt);
}

// Body parts are switched on whatever hide says, so a call also ends a blink that left them off.
void RiderController::HideRider(bool hide) {
    isVisible = !hide;
    for (engine::Object* r : renderers)
        if (r) r->setActive(isHeadPart(r->name) ? !hide : true);
}

void RiderController::ToggleRenderers() {
    for (engine::Object* r : renderers) {
        if (!r) continue;
        r->setActive(!isVisible && isHeadPart(r->name) ? false : !r->activeSelf());
    }
}

void RiderController::SetRider() {
    grip(ownerOf(object(), leftHand), "Biped_LeftHandThumb1", kLeftThumb, kLeftFingerRolls);
    // The right hand takes the finger rolls with the sign turned, as it mirrors the left.
    grip(ownerOf(object(), rightHand), "Biped_RightHandThumb1", kRightThumb, -kLeftFingerRolls);
}
