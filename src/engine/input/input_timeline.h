#pragma once
// A recorded input timeline: keys and gamepad buttons going down and up at frame numbers,
// played back one snapshot per frame (for tests, benchmarks and reproducible runs).
//
// File (JSON): {"events": [{"frame": 0, "down": ["up"]}, {"frame": 90, "up": ["up"],
//               "buttonsDown": [2]}, ...]}; frames count from 0, events in any order.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// "Horizontal" from held keys: left/a and right/d.
float horizontalFromKeys(const std::set<std::string, std::less<>>& keys);

class InputTimeline {
public:
    struct Event {
        long frame = 0;
        std::vector<std::string> down, up;
        std::vector<int> buttonsDown, buttonsUp;
    };

    // Nothing (with the event's number and the reason in `error`) for a malformed recording: an
    // unknown key name or field, a frame that is not a whole number or out of range, a bad button.
    static std::optional<InputTimeline> parse(const std::string& text, std::string& error);
    // Nothing (with the reason in `error`) for a file that is missing, not a regular file, over
    // the size cap or malformed: a broken recording is refused, never played as no input.
    static std::optional<InputTimeline> load(const std::filesystem::path& file, std::string& error);

    // The snapshot of the next frame (the first call gives frame 0).
    InputState next();
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    bool empty() const { return events_.empty(); }

private:
    std::vector<Event> events_;  // sorted by frame
    std::size_t cursor_ = 0;
    long frame_ = 0;
    std::set<std::string, std::less<>> held_;
    std::array<bool, 16> buttons_{};
};

}  // namespace engine
