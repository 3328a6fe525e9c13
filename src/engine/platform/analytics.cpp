#include "engine/platform/analytics.h"

#include <spdlog/spdlog.h>

namespace engine {

void Analytics::record(std::string name, Parameters parameters) {
    std::string line;
    for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
    spdlog::debug("analytics: {}{}", name, line);
    events_.push_back({std::move(name), std::move(parameters)});
}

}  // namespace engine
