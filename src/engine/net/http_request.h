#pragma once
// One request in flight, shared between the caller and the client until it is done.
#include <functional>

#include "engine/net/http_reply.h"

namespace engine {

class HttpRequest {
public:
    using Callback = std::function<void(const HttpReply&)>;

    bool done() const { return done_; }
    // Meaningful once done().
    const HttpReply& reply() const { return reply_; }

private:
    friend class Http;
    HttpReply reply_;
    bool done_ = false;
    Callback callback_;
};

}  // namespace engine
