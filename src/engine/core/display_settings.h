#pragma once
// What the game asks of the display: the graphics quality level, whether the screen may
// sleep and the frame rate to aim at. The front end applies them (the SDL back end turns off the screen saver).
namespace engine {

struct DisplaySettings {
    int qualityLevel = 3;
    bool keepScreenOn = false;
    int refreshRate = 0;       // of the screen's current mode, 0 when unknown (headless)
    int targetFrameRate = -1;  // frames a second the front end aims at; -1 leaves it free
    static DisplaySettings& current() {
        static DisplaySettings s;
        return s;
    }
};

}  // namespace engine
