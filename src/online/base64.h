#pragma once
// Standard base64 with padding, as the replay streams travel in forms and JSON.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace online {

std::string base64Encode(std::span<const std::uint8_t> bytes);
// Nothing when the text is not valid base64.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace online
