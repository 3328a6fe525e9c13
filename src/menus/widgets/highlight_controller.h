#pragma once
// The tutorial spotlight: the menu darkened but for a circle that shrinks onto one element, a
// short title and text beside it with an arrow at it. A tap inside the circle closes it and
// clicks the element for the player; a tap elsewhere is swallowed.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/scene/material.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/menu_screen.h"

class HighlightController : public MenuScreen<HighlightController> {
public:
    // From data/ui/highlight.json; the container's image draws with maskMaterial.
    std::shared_ptr<engine::Material> maskMaterial;
    engine::Object* boxGO = nullptr;
    engine::Object* arrowTLGO = nullptr;
    engine::Object* arrowTRGO = nullptr;
    engine::Object* arrowBLGO = nullptr;
    engine::Object* arrowBRGO = nullptr;
    engine::ui::RectTransform* box = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* description = nullptr;

    static inline engine::ui::Graphic* target = nullptr;
    static inline glm::vec2 targetPosition{0.0f};  // screen pixels
    static inline float targetRadius = 0;          // tap radius in pixels

    // Spotlights the target with a circle of `radius` reference pixels.
    static void show(engine::ui::Graphic* target, float radius, const std::string& title,
                     const std::string& description);
    void hide();
    // The overlay's tap.
    void click(const engine::ui::PointerEvent& event);

    static float sinLerp(float start, float end, float value);
    // A screen pixel in the mask's square space, as wide as the screen.
    static glm::vec2 maskCoordinates(glm::vec2 pixel, glm::vec2 screen);

    static HighlightController& create(engine::World& world);

private:
    engine::Task animateAndShow(engine::ui::Graphic* element, float radius, std::string titleText,
                                std::string descriptionText);
    engine::TaskHandle showing_;
};
