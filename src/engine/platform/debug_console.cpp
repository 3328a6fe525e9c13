/*
 * Keeps options in the order they were added, finds them by exact name, and builds a grouped view
 * on request. The view holds pointers into the stored options, so use it before the next add() or
 * remove().
 */
#include "engine/platform/debug_console.h"

#include <algorithm>

namespace engine {

void DebugConsole::add(std::string name, std::function<void()> action, std::string category, DisplayName label,
                       Sort sort) {
    auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
    // The search above compares against name, so name may be moved from only once it is done.
    Option o{std::move(name), std::move(category), std::move(action), std::move(label.label), sort.priority};
    if (it != options_.end())
        *it = std::move(o);
    else
        options_.push_back(std::move(o));
}

void DebugConsole::remove(std::string_view name) {
    std::erase_if(options_, [&](const Option& o) { return o.name == name; });
}

bool DebugConsole::run(std::string_view name) {
    auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
    if (it == options_.end()) return false;
    auto action = it->action;  // the action may remove itself
    // An option without a callback still counts as found, so run() returns true for it.
    if (action) action();
    return true;
}

std::vector<const DebugConsole::Option*> DebugConsole::sorted() const {
    std::vector<std::string_view> categories;
    for (const Option& o : options_)
        if (std::find(categories.begin(), categories.end(), o.category) == categories.end())
            categories.push_back(o.category);
    // A category ranks by its first appearance. Adding A (x, sort 5), B (y, 0), C (x, 1) gives C,
    // A, B; the stable sort leaves equal priorities in stored order.
    const auto rank = [&](const Option* o) {
        return std::find(categories.begin(), categories.end(), o->category) - categories.begin();
    };
    std::vector<const Option*> out;
    for (const Option& o : options_) out.push_back(&o);
    std::stable_sort(out.begin(), out.end(), [&](const Option* a, const Option* b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a->sort < b->sort;
    });
    return out;
}

}  // namespace engine
