#pragma once
// Reading a server record: a missing or null key keeps the default, a wrong type throws.
#include <string_view>

#include <nlohmann/json.hpp>

namespace online {

template <class T>
void readField(const nlohmann::json& j, std::string_view key, T& out) {
    const auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace online
