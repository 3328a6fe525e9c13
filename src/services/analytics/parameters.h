#pragma once
// An analytics event's values: string keys in the order they were added, each value of any
// type. The endpoints send ints, floats, texts, booleans, enumeration names and JSON nodes;
// any other type is left out of the event (and logged).
#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Orvantis {

// An enumeration value: sent as its member's name.
struct EnumName {
    std::string name;
};

class Parameters {
public:
    using Pair = std::pair<std::string, std::any>;

    Parameters() = default;
    Parameters(std::initializer_list<Pair> pairs) {
        for (const auto& [k, v] : pairs) set(k, v);
    }

    // Replaces the value of an existing key in place, else appends.
    void set(const std::string& key, std::any value);
    const std::any* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    void erase(const std::string& key);

    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }

private:
    std::vector<Pair> pairs_;
};

// Dictionary merges.
struct ExtDict {
    // Writes every pair of second into first, replacing existing keys.
    static void MergeOverride(Parameters& first, const Parameters& second);
    // Adds only the pairs whose key first lacks.
    static void MergeNew(Parameters& first, const Parameters& second);
};

}  // namespace Orvantis
