#pragma once
// The window's frame rate cap: after a drawn frame, how long to wait so that frames come no
// faster than the target rate (DisplaySettings::targetFrameRate; 0 or less leaves it free).
namespace engine {

// Seconds to wait after a frame that took frameSeconds; 0 when it is due already or uncapped.
inline double frameWait(double frameSeconds, int targetFrameRate) {
    if (targetFrameRate <= 0) return 0;
    const double wait = 1.0 / targetFrameRate - frameSeconds;
    return wait > 0 ? wait : 0;
}

}  // namespace engine
