#pragma once
// Fitting a camera and an interface panel to the screen's safe area (notches, rounded corners).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace engine {
struct Camera;
namespace ui {
struct Canvas;
}
}  // namespace engine

// Once, when the scene starts: the camera draws into the safe area (the whole screen, however
// it is resized, when nothing cuts into it).
class CameraSafeArea : public engine::Behaviour {
public:
    engine::Camera* cam = nullptr;  // defaults to the camera on this object
    void start() override;
};

// After every frame, when the safe area changed: the panel's anchors follow it. A scale of 1
// fits that side to the safe area, 0 keeps the screen's edge.
class CanvasSafeArea : public engine::Behaviour {
public:
    engine::ui::Canvas* canvas = nullptr;                    // defaults to the nearest canvas above
    engine::ui::RectTransform* safeAreaTransform = nullptr;  // defaults to this object's
    glm::vec2 scaleMin{1.0f, 1.0f};
    glm::vec2 scaleMax{1.0f, 1.0f};
    engine::ui::Rect lastSafeArea;

    void start() override;
    void lateUpdate() override;
    // The anchors of a panel for the safe area inside a canvas of W × H pixels.
    static void fit(engine::ui::RectTransform& panel, const engine::ui::Rect& safeArea, glm::vec2 canvasSize,
                    glm::vec2 scaleMin, glm::vec2 scaleMax);
};
