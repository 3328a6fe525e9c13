#pragma once
// Where a frame's time goes (--timings): the time of each phase (input, each update group,
// render, interface, store writes...) summed per frame, with its mean and worst per frame over
// the last stretch of frames and over the whole run. Off, it costs one test per measurement.
// A phase measured inside another (a store write in an update group) counts in its own line
// only, so the lines add up to the frame.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameTimings {
public:
    static constexpr long reportEvery = 600;  // frames

    static FrameTimings& current();
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Where a measurement started: the clock, and the time already given to phases by then.
    struct Mark {
        std::chrono::steady_clock::time_point at;
        std::int64_t counted = 0;  // ns
    };
    Mark mark() const { return {std::chrono::steady_clock::now(), counted_}; }
    // Gives the phase the time since the mark, less what phases measured inside it took; returns
    // the mark of that moment, where the next phase in a row starts (one clock read for both).
    Mark addSince(std::string_view phase, const Mark& since);
    // Closes the frame; every reportEvery frames logs the table of those frames.
    void endFrame();
    // The table of the whole run, one line per phase in the order first measured.
    std::string table() const { return table(total_); }
    void logTotal() const;

    // Measures the scope it lives in, when timings are on.
    class Scope {
    public:
        explicit Scope(std::string_view phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::string_view phase_;
        Mark start_;
        bool on_;
    };

private:
    struct Phase {
        std::string name;
        std::int64_t thisFrame = 0;  // ns
    };
    struct Stats {
        long frames = 0;
        std::vector<std::int64_t> sum, worst;  // ns, by phase index
    };
    std::string table(const Stats& stats) const;
    void fold(Stats& stats) const;

    bool enabled_ = false;
    std::int64_t counted_ = 0;  // ns given to any phase so far
    std::vector<Phase> phases_;
    Stats recent_, total_;
};

}  // namespace engine
