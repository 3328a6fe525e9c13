#pragma once
// Reading a server record: a missing or null key keeps the default, a wrong type throws, and
// numbers are range-checked (a server's 1e30 never becomes an int).
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/json_record.h"

namespace online {

template <class T>
void readField(const nlohmann::json& j, std::string_view key, T& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        try {
            json_record::read(*it, out);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(std::string(key) + ": " + e.what());
        }
    } else {
        it->get_to(out);
    }
}

}  // namespace online
