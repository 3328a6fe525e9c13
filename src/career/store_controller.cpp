#include "career/store_controller.h"

#include "engine/core/world.h"

StoreController* StoreController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<StoreController>(true);
    return _instance;
}

void StoreController::awake() { _instance = this; }

void StoreController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void StoreController::display(StoreTypes type) { displayedPage = type; }
