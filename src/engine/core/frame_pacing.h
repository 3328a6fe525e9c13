#pragma once
// The window's frame rate cap: after a drawn frame, how long to wait so that frames come no
// faster than the target rate (DisplaySettings::targetFrameRate). At or above the display's
// refresh rate the display's own pacing (vsync) is the cap, and a display whose rate is unknown
// (a virtual one) is left free: a sleep there only adds the scheduler's lateness to the frame.
namespace engine {

// Seconds to wait after a frame that took frameSeconds; 0 when it is due already or uncapped.
inline double frameWait(double frameSeconds, int targetFrameRate, int refreshRate) {
    if (targetFrameRate <= 0 || refreshRate <= 0 || targetFrameRate >= refreshRate) return 0;
    const double wait = 1.0 / targetFrameRate - frameSeconds;
    return wait > 0 ? wait : 0;
}

}  // namespace engine
