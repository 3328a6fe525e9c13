#pragma once
// The order in which behaviours run their frame hooks: a list of named groups of behaviour
// types, filled in by the game. Within a group, and for types no group lists (they come after
// every group), creation order decides.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class UpdateOrder {
public:
    template <class... T>
    UpdateOrder& group(std::string name) {
        names_.push_back(std::move(name));
        (groups_.emplace(std::type_index(typeid(T)), static_cast<int>(names_.size()) - 1), ...);
        return *this;
    }

    // The group's index, or groupCount() for a type no group lists.
    int groupOf(const std::type_info& type) const {
        const auto found = groups_.find(std::type_index(type));
        return found == groups_.end() ? groupCount() : found->second;
    }
    int groupCount() const { return static_cast<int>(names_.size()); }
    // The group's name; "other" for the types no group lists.
    const std::string& name(int group) const {
        static const std::string other = "other";
        return group >= 0 && group < groupCount() ? names_[static_cast<std::size_t>(group)] : other;
    }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::type_index, int> groups_;
};

}  // namespace engine
