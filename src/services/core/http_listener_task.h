#pragma once
// A one-shot local HTTP listener: the query parameters of the first request go to the
// callback, then it stops. It listens on 127.0.0.1 only, whatever host the address names.
// Nothing in the game starts it.
#include <functional>
#include <map>
#include <string>

#include "engine/core/task.h"

namespace Orvantis {

struct HttpListenerTask {
    using Query = std::map<std::string, std::string>;
    // url: "http://127.0.0.1:PORT/"; a port that cannot be bound ends the task with a log line.
    static engine::Task ListenAsync(std::string url, std::function<void(Query)> callback);
};

}  // namespace Orvantis
