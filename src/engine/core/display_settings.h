#pragma once
// What the game asks of the display: the graphics quality level and whether the screen may
// sleep. The front end applies them (the SDL back end turns off the screen saver).
namespace engine {

struct DisplaySettings {
    int qualityLevel = 3;
    bool keepScreenOn = false;
    static DisplaySettings& current() {
        static DisplaySettings s;
        return s;
    }
};

}  // namespace engine
