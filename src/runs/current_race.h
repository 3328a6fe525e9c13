#pragma once
// The rule and bonus of the career race being run (Normal and None outside a race).
#include "core/application_controller.h"
#include "core/race_data.h"
#include "core/racing_controller.h"

namespace current_race {

inline const RaceData* race() {
    if (ApplicationController::currentGameType() != GameType::Racing) return nullptr;
    RacingController* racing = RacingController::instance();
    return racing ? racing->currentRace() : nullptr;
}

inline RaceMode mode() {
    if (ApplicationController::currentGameType() != GameType::Racing) return RaceMode::Normal;
    const RaceData* r = race();
    return r ? r->raceMode : RaceMode::Normal;
}

inline bool hasBonus(RaceBonusType bonus) {
    const RaceData* r = race();
    return r && r->bonusType == bonus;
}

}  // namespace current_race
