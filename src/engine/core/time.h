#pragma once
// The frame clocks. Scaled time stops at time scale 0; real time never does.
namespace engine {

struct Time {
    float deltaTime = 0;          // scaled frame time
    float unscaledDeltaTime = 0;  // real frame time
    double time = 0;              // scaled clock since start
    double unscaledTime = 0;      // real clock since start (frame-based)
    // Scaled clock since the current scene was asked for. A run reads its times as floats
    // from it: read from `time`, their rounding, and so the traffic, would hang on how long
    // the menus were shown before the run.
    double sceneTime = 0;
    float timeScale = 1;
    long frameCount = 0;
    // Above 0: the window takes exactly one step per drawn frame whatever the real time, so a
    // capture of every frame shows every step (a developer's screen capture sets it).
    int captureFramerate = 0;
    // Longest frame step, so a stall does not teleport the bike.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static constexpr float fixedStep = 1.0f / 60.0f;

    void advance(float realDelta) {
        if (realDelta > maximumDeltaTime) realDelta = maximumDeltaTime;
        if (realDelta < 0) realDelta = 0;
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        time += deltaTime;
        sceneTime += deltaTime;
        unscaledTime += realDelta;
        ++frameCount;
    }
};

}  // namespace engine
