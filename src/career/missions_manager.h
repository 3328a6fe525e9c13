#pragma once
// The mission table. Only what the player data needs so far: a mission's collected flag.
#include <string>
#include <vector>

class MissionsManager {
public:
    struct Mission {
        int id = 0;
        bool isCollected() const;
        void setIsCollected(bool value) const;
        static std::string collectedKey(int id) { return "missCollect" + std::to_string(id); }

        // ---- What the results screen reads of a mission
        std::string title = {};
        int prizeValue = 0;  // coins
    };

    // ---- The mission table, as far as the results screen reads it. The owner of the table
    // registers it here; without one there is no current mission.
    std::vector<Mission> missions;
    static inline MissionsManager* instance = nullptr;
    // The mission whose id is the stored current mission id; null after the last mission.
    const Mission* GetCurrentMission() const;
    const Mission* GetMissionById(int Id) const;
};
