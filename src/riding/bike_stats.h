#pragma once
// The statistics the dynamics read, copied from the bike's catalogue entry and its
// upgraded snapshot when the bike is set up for a run.
struct BikeStats {
    float upgradedMaxSpeed = 200.0f;
    float upgradedBraking = 60.0f;
    float upgradedAcceleration = 20.0f;
    float upgradedHandling = 50.0f;
    float upgradedNitro = 1.0f;
    int maxEngineGear = 5;
    bool hasExtraLife = true;
    float xRotationFactor = 30.0f;
};
