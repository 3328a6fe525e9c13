#include "core/loading_controller.h"

LoadingController& LoadingController::create(engine::World& world) {
    return build(world, "Loading", "loading", menu_screen::Loading, nullptr, "ui/loading.json");
}

void LoadingController::display(bool, bool) {
    if (LoadingController* self = instance()) self->setShown(true);
}

void LoadingController::hide() {
    if (LoadingController* self = instance()) self->setShown(false);
}
