/*
 * Holds the state of one reusable toast: Prepare refills it and restarts its clock, update carries
 * out the fade.
 */
#pragma once
// A small toast of the HUD with a background that fades out.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/ui/graphics.h"

enum class NotificationType : int { NEAR_PASS = 0, OPPOSITE_DIRECTION = 1 };

class NotificationWidget : public engine::Behaviour {
public:
    NotificationType notificationType = NotificationType::NEAR_PASS;
    engine::ui::Text* notificationLabel = nullptr;
    engine::ui::Image* notificationBG = nullptr;
    engine::ui::Image* widget = nullptr;
    // Scene time at which the fade begins, not when it ends; the toast is finished
    // dissappearDuration seconds later.
    float dissappearTime = 0;
    float dissappearDuration = 0.5f;
    float activeDuration = 2.0f;
    bool isDissapearing = false;
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f};

    void Prepare(NotificationType newType, const std::string& text);
    void update() override;
};
