#include "career/missions_manager.h"

#include "engine/store/key_value_store.h"

bool MissionsManager::Mission::isCollected() const {
    return engine::KeyValueStore::current().getBool(collectedKey(id), false);
}

void MissionsManager::Mission::setIsCollected(bool value) const {
    engine::KeyValueStore::current().setBool(collectedKey(id), value);
}
