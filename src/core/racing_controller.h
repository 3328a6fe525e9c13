#pragma once
// The career's race catalogue and which race is being played. One object lives across
// scene loads; each map's progress is stored in the player data and mirrored here.
#include <optional>
#include <string>
#include <vector>

#include "core/race_data.h"
#include "engine/core/behaviour.h"

namespace engine::data {
class Record;
}

class RacingController : public engine::Behaviour {
public:
    std::vector<Maps> maps;
    std::vector<RaceData> rewardRaces;
    std::vector<RaceData> dailyRaces;
    std::vector<RacerData> racers;
    int currentMapId = 0;
    int currentBonusDay = 0;  // from 1
    RacingType currentRacingType = RacingType::NormalRacing;
    std::optional<RaceData> customizedRace;
    int lastPlayedRaceID = 0;

    static RacingController* instance();

    // Reads and checks data/races.json from the data folder; throws
    // engine::data::ContentError naming the file and the entry.
    static RaceCatalogue load();
    static RaceCatalogue read(engine::data::Record& file);
    // Give the object its catalogue before activating it: awake() loads the progress.
    void setCatalogue(RaceCatalogue catalogue);

    void awake() override;
    void onDestroy() override;

    // The current map; an id outside the list is clamped (logged). Null only without maps.
    Maps* currentMap();
    // Null for racing types without a race list, and for an index outside its list (logged).
    RaceData* currentRace();
    Maps* getMapFromLevelType(LevelType type);
    void setCurrentMap(int id);
    // Records a won career race; true when the map has a race after the current one.
    bool setToNextRace();
    RaceData* getRaceData(int id);
    const RacerData* getRacerDataFromName(RacerLabels name) const;
    const RacerData* getPlayerData() const { return getRacerDataFromName(RacerLabels::Player); }

    // The active traffic vehicle (from the spawner's list) whose object carries the racer's
    // vehicle name; null when the racer or the vehicle is missing.
    template <class Vehicle>
    Vehicle* getAiControllerForRacer(RacerLabels name, const std::vector<Vehicle*>& activeAI) const {
        const RacerData* racer = getRacerDataFromName(name);
        if (!racer) return nullptr;
        for (Vehicle* v : activeAI)
            if (v && v->object().name == racer->vehicleName) return v;
        return nullptr;
    }

    // The analytics context of a run: cleared, then filled from the current race when the
    // run is a race. Takes the run's game type until the application object holds it.
    void FillRaceInfo(GameType currentGameType);

    // The map that follows in the career, whatever the list's order.
    static std::optional<LevelType> nextInCareer(LevelType type);

private:
    void loadProgress();
    void storeProgress(const Maps& map);
    static inline RacingController* _instance = nullptr;
};
