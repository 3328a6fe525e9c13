#pragma once
// The run's shared state as a free ride in game starts it, for tests that ride a bike
// without the run scene around it.
#include "core/application_controller.h"
#include "riding/input_controller.h"
#include "runs/game_controller.h"

struct RideState {
    RideState() {
        InputController::ResetControls();
        InputController::isHardBrake = false;
        GameController::setGameStatus(GameStatus::INGAME);
        GameController::isNitroActive = GameController::isNitroDown = false;
        GameController::selfScore = 0;
        GameController::nitroTimeLeft = 0;
        GameController::crashCount = 0;
        GameController::parts = {};
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        ApplicationController::currentLaneType = LaneType::Oneway;
    }
    ~RideState() { GameController::carController = nullptr; }
    RideState(const RideState&) = delete;
    RideState& operator=(const RideState&) = delete;
};
