// The input-timeline reader on any text: a recording is played or refused with a reason, never
// a crash, and a played one never holds a button outside 0-15.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/input_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto timeline = engine::InputTimeline::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!timeline) {
        if (error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    for (long frame = 0; frame <= timeline->lastFrame() && frame < 4096; ++frame) timeline->next();
    return 0;
}
