// Lookups in the mission table.
#include <algorithm>

#include "career/missions_manager.h"
#include "core/data_controller.h"

const MissionsManager::Mission* MissionsManager::GetMissionById(int Id) const {
    const auto it = std::find_if(missions.begin(), missions.end(), [Id](const Mission& m) { return m.id == Id; });
    return it == missions.end() ? nullptr : &*it;
}

const MissionsManager::Mission* MissionsManager::GetCurrentMission() const {
    DataController* data = DataController::instance();
    return data ? GetMissionById(data->currentMissionId()) : nullptr;
}
