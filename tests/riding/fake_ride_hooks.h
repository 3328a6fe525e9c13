#pragma once
// The neighbours of the ride that have no class yet, as a record of what the ride
// reported; installed for its lifetime. It also starts the run's shared state afresh.
#include <vector>

#include "core/application_controller.h"
#include "riding/input_controller.h"
#include "riding/ride_hooks.h"
#include "runs/game_controller.h"

struct FakeRideHooks : RideHooks {
    float nitroStat = 1;
    bool secondChance = false;

    std::vector<float> trafficMoves;
    std::vector<CollisionType> crashes;
    int edgeHits = 0, edgeCrashes = 0;

    FakeRideHooks() {
        RideHooks::install(this);
        InputController::ResetControls();
        InputController::isHardBrake = false;
        GameController::setGameStatus(GameStatus::INGAME);
        GameController::isNitroActive = GameController::isNitroDown = false;
        GameController::selfScore = 0;
        GameController::nitroTimeLeft = 0;
        ApplicationController::setCurrentGameType(GameType::FreeRide);
        ApplicationController::currentLaneType = LaneType::Oneway;
    }
    ~FakeRideHooks() override { RideHooks::install(nullptr); }
    FakeRideHooks(const FakeRideHooks&) = delete;
    FakeRideHooks& operator=(const FakeRideHooks&) = delete;

    void moveTrafficToStart(float l) override { trafficMoves.push_back(l); }
    void playerMadeCrash(CollisionType c) override { crashes.push_back(c); }
    void roadEdgeHit(float) override { ++edgeHits; }
    void roadEdgeCrash(bool, glm::vec3) override { ++edgeCrashes; }
    float playerUpgradedNitro() const override { return nitroStat; }
    bool secondChanceOpen() const override { return secondChance; }
};
