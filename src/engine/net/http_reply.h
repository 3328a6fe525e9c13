#pragma once
#include <string>

namespace engine {

// What came back: status 0 and a non-empty error when no HTTP answer arrived
// (refused, timed out, transport failure, reply too large).
struct HttpReply {
    long status = 0;
    std::string text;
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
