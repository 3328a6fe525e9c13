/*
 * Keeps the pairs in a vector and searches it from the front, so a lookup costs more as keys are
 * added. Only set adds pairs, and it appends only a missing key, so a key occurs once.
 */
#include "services/analytics/parameters.h"

#include <algorithm>

namespace Orvantis {

void Parameters::set(const std::string& key, std::any value) {
    const auto it = std::ranges::find(pairs_, key, &Pair::first);
    if (it != pairs_.end())
        it->second = std::move(value);
    else
        pairs_.emplace_back(key, std::move(value));
}

// The pointer leads into the vector: use it before the next set or erase.
const std::any* Parameters::find(const std::string& key) const {
    const auto it = std::ranges::find(pairs_, key, &Pair::first);
    return it == pairs_.end() ? nullptr : &it->second;
}

void Parameters::erase(const std::string& key) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.first == key; });
}

void ExtDict::MergeOverride(Parameters& first, const Parameters& second) {
    for (const auto& [key, value] : second) first.set(key, value);
}

void ExtDict::MergeNew(Parameters& first, const Parameters& second) {
    for (const auto& [key, value] : second)
        if (!first.contains(key)) first.set(key, value);
}

}  // namespace Orvantis
