/*
 * Stands in for the rest of the game when a ride is tested alone. The ride asks its questions
 * through the installed RideHooks and gets back the fields a test has set, while its reports are
 * added to counters and lists the test reads afterwards. Construct it before the ride runs and
 * keep it alive until the ride is done. One instance at a time is the rule, as a second one takes
 * over the hooks and its destructor leaves none installed.
 */
#pragma once
// The neighbours of the ride as plain values a test sets, with a record of what the ride
// reported. Installed for its lifetime.
#include <vector>

#include "riding/input_controller.h"
#include "riding/ride_hooks.h"

struct FakeRideHooks : RideHooks {
    GameStatus status = GameStatus::INGAME;
    GameType type = GameType::FreeRide;
    bool nitroDown = false, nitroActive = false;
    float length = 0;
    ControlMode control = ControlMode::JOYSTICK;
    AccelerationMode accelerationSetting = AccelerationMode::MANUEL;
    CameraMode camera = CameraMode::NONE;
    float nitroStat = 1;
    bool secondChance = false;

    float score = 0;
    std::vector<float> trafficMoves;
    std::vector<CollisionType> crashes;
    int edgeHits = 0, edgeCrashes = 0, clicks = 0;

    FakeRideHooks() {
        RideHooks::install(this);
        // The controls are static, so steering or a hard brake left by an earlier test would
        // otherwise act on the next ride.
        InputController::ResetControls();
        InputController::isHardBrake = false;
    }
    ~FakeRideHooks() override { RideHooks::install(nullptr); }
    // The installed pointer refers to this very object. A copy would not be installed, yet its
    // destructor would remove the hooks.
    FakeRideHooks(const FakeRideHooks&) = delete;
    FakeRideHooks& operator=(const FakeRideHooks&) = delete;

    GameStatus runStatus() const override { return status; }
    GameType gameType() const override { return type; }
    bool isNitroDown() const override { return nitroDown; }
    bool isNitroActive() const override { return nitroActive; }
    float levelLength() const override { return length; }
    // Keeps each length in order, so a test can check both how often the traffic was moved and by
    // how much.
    void moveTrafficToStart(float l) override { trafficMoves.push_back(l); }
    void addSelfScore(float s) override { score += s; }
    void playerMadeCrash(CollisionType c) override { crashes.push_back(c); }
    void roadEdgeHit(float) override { ++edgeHits; }
    void roadEdgeCrash(bool, glm::vec3) override { ++edgeCrashes; }
    void uiClick() override { ++clicks; }
    ControlMode controlMode() const override { return control; }
    AccelerationMode accelerationMode() const override { return accelerationSetting; }
    CameraMode cameraMode() const override { return camera; }
    // Writes the same field cameraMode() reads, so a change made by the ride is visible to it at
    // once.
    void setCameraMode(CameraMode m) override { camera = m; }
    float playerUpgradedNitro() const override { return nitroStat; }
    bool secondChanceOpen() const override { return secondChance; }
};
