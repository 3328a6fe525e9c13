#pragma once
// Numbered PNG screenshots of the screen: one when the scene starts (and at every frame while
// capturing is on), and R turns capturing on and off. While it captures, the game takes one
// step per drawn frame. A developer's tool: only the debug scenes hold it.
#include <string>

#include "engine/core/behaviour.h"

class CaptureScreen : public engine::Behaviour {
public:
    bool startOnPlay = true;
    bool captureOneShot = true;
    std::string savePath;  // the folder, set by the scene
    std::string fileName;  // each picture is fileName-<number>.png
    int i = 0;             // the next picture's number, kept in "screenshotID"

    // Waits for the end of the frame, then writes the screen to savePath/fileName.png.
    engine::Task TakeScreenshot(std::string savePath, std::string fileName);

    void start() override;
    void update() override;
};
