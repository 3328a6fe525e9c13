#pragma once
// Small operations many parts share: tree search, next weekday, JSON objects, shuffling.
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/date_text.h"
#include "engine/core/random.h"

namespace engine {
class Object;
}

struct Extensions {
    // Depth first, parent before children: the first object whose name contains `name`, any case.
    static engine::Object* Search(engine::Object* target, std::string_view name);
    // The first date strictly after `from` on that weekday, keeping the time of day.
    static GameDate Next(GameDate from, std::chrono::weekday dayOfWeek);
    // The members of a JSON object; empty (and logged) for anything else.
    static std::unordered_map<std::string, nlohmann::json> dictionaryFromJson(std::string_view str);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
