#pragma once
// Turns the real time between drawn frames into whole game steps of 1/60 s, so the game plays
// the same at any display rate. A frame that falls far behind (a stall, a debugger, a dragged
// window) catches up at most a few steps; the rest of its time is dropped, not raced through.
// The drop is logged the first time, and again only for a stall twice as long as any logged
// before, so a hitch early on does not hide a long stall later, and a slow machine does not fill
// the log.
namespace engine {

class FixedSteps {
public:
    static constexpr int maxCatchUp = 3;

    // Adds the real seconds since the last drawn frame; returns the steps due before drawing.
    int add(double realSeconds);
    // Takes steps off what is due (fewer than add() offered leaves the rest for the next frame).
    void take(int steps);
    double droppedSeconds() const { return dropped_; }

private:
    double pending_ = 0;  // real time not yet stepped, in steps
    double dropped_ = 0;
    double longestLogged_ = 0;  // seconds
};

}  // namespace engine
