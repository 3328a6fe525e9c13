/*
 * Shows a toast and fades it out: Prepare sets the moment the fade begins, and update blends the
 * colour from then on, reports the end to InGameController and disables the component.
 */
#include "runs/notification_widget.h"

#include <algorithm>

#include "engine/core/world.h"
#include "runs/in_game_controller.h"

namespace {
float now() { return static_cast<float>(engine::World::current().time().sceneTime); }
}  // namespace

void NotificationWidget::Prepare(NotificationType newType, const std::string& text) {
    notificationType = newType;
    if (notificationLabel) {
        notificationLabel->text = text;
        notificationLabel->object().setActive(true);
    }
    if (notificationBG) notificationBG->object().setActive(true);
    // With the default durations, a near pass prepared at 10 s stays solid until 12 s and is gone
    // at 12.5 s. Other types begin to fade at once unless Prepare is called again.
    dissappearTime = newType == NotificationType::NEAR_PASS ? now() + activeDuration : now();
    isDissapearing = false;
    setEnabled(true);
    if (widget) widget->color = glm::vec4(1.0f);
}

void NotificationWidget::update() {
    const float t = now();
    if (t > dissappearTime) {
        isDissapearing = true;
        // The clamp makes a late frame land exactly on transparentColor.
        const float k = std::clamp((t - dissappearTime) / dissappearDuration, 0.0f, 1.0f);
        if (widget) widget->color = glm::mix(glm::vec4(1.0f), transparentColor, k);
    }
    if (t > dissappearTime + dissappearDuration) {
        if (InGameController* hud = InGameController::instance()) hud->disableNotification(*this);
        isDissapearing = false;
        setEnabled(false);
    }
}
