/*
 * Keeps track of the scene's current profile object and fills its purse on waking; the class-wide
 * caches are reset here as well.
 */
#include "core/data_controller.h"

#include "core/data_controller_store.h"
#include "engine/core/world.h"

#include <limits>

DataController* DataController::instance() {
    if (_instance && !_instance->object().isDestroyed()) return _instance;
    // Searches the world again on each call until a copy turns up.
    _instance = engine::World::exists() ? engine::World::current().findObjectOfType<DataController>() : nullptr;
    return _instance;
}

void DataController::awake() {
    _instance = this;
    installTimeStamp();
    // -1 means not loaded; the range starts at 0, so a loaded balance can never look unread.
    if (_coins < 0) setCoins(profile::readIntInRange("coins", 28000, 0, std::numeric_limits<int>::max()));
    if (_tickets < 0) setTickets(profile::readIntInRange("ticketCount", 1, 0, std::numeric_limits<int>::max()));
}

void DataController::onDestroy() {
    // A new copy may already have taken over, and its pointer must stay.
    if (_instance == this) _instance = nullptr;
}

void DataController::resetClassState() {
    _instance = nullptr;
    _launchCount = -1;
    _playCount = -1;
    _qualityLevel = -1;
    _scenarioVideo = -1;
}
