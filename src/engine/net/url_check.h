#pragma once
// Which addresses the game talks to: parsed with libcurl's URL parser, https to any host, http
// only to this machine (the local game server), never with a user part, always with a host and
// a valid port.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why the address is refused, or nothing when it may be used.
std::optional<std::string> refusedUrl(std::string_view url);

}  // namespace engine
