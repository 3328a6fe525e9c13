#include "menus/widgets/highlight_controller.h"

#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"

HighlightController& HighlightController::create(engine::World& world) {
    return build(world, "HighlightScreen", "", menu_screen::Coach, &HighlightController::hide);
}

void HighlightController::show(engine::ui::Graphic*, float, const std::string& title, const std::string& description) {
    HighlightController* self = instance();
    if (!self || !self->container) return;
    if (auto* t = engine::ui::get<engine::ui::Text>(*self->container, "title")) t->text = title + "\n" + description;
    self->setShown(true);
}

void HighlightController::hide() { setShown(false); }
