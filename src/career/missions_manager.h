#pragma once
// The mission table. Only what the player data needs so far: a mission's collected flag.
#include <string>

class MissionsManager {
public:
    struct Mission {
        int id = 0;
        bool isCollected() const;
        void setIsCollected(bool value) const;
        static std::string collectedKey(int id) { return "missCollect" + std::to_string(id); }
    };
};
