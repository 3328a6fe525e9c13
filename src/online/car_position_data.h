#pragma once
// One position sample of a recorded run: five float32, 20 bytes little-endian.
struct CarPositionData {
    static constexpr int LENGTH = 20;
    float Time = 0;
    float PosX = 0;
    float PosZ = 0;
    float RotationX = 0;
    float Score = 0;

    CarPositionData Clone() const { return *this; }
};
