/*
 * Takes numbered screenshots from the frame loop: start loads the next number, update launches a
 * TakeScreenshot task for each frame with capturing on, and the task writes the file once the
 * frame has ended.
 */
#include "core/debug/capture_screen.h"

#include <filesystem>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/sdl/screen_capture.h"
#include "engine/store/key_value_store.h"

namespace {
constexpr const char* kNumberKey = "screenshotID";
constexpr int kCaptureRate = 60;
}  // namespace

void CaptureScreen::start() {
    world().time().captureFramerate = startOnPlay ? kCaptureRate : 0;
    i = engine::KeyValueStore::current().getInt(kNumberKey, 0);
}

void CaptureScreen::update() {
    if (startOnPlay) {
        startTask(TakeScreenshot(savePath, fileName + "-" + std::to_string(i)));
        ++i;
        // Stored before the picture is written, so a failed write leaves a gap in the numbering
        // instead of reusing the number.
        engine::KeyValueStore::current().setInt(kNumberKey, i);
        if (captureOneShot) startOnPlay = false;
    }
    // Read after the capture step, so switching on with R takes its first picture at the next
    // update.
    if (engine::Input::getKeyDown("r")) {
        startOnPlay = !startOnPlay;
        world().time().captureFramerate = startOnPlay ? kCaptureRate : 0;
    }
}

// The strings are taken by value because the coroutine still needs them after the caller's
// temporaries are gone.
engine::Task CaptureScreen::TakeScreenshot(std::string folder, std::string name) {
    co_await engine::endOfFrame();
    const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto image = engine::readScreen(world());
    if (image && engine::writePng(*image, file))
        spdlog::info("screenshot {} written", file.string());
    else
        spdlog::error("screenshot {} not written", file.string());
}
