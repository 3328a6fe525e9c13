#include "engine/platform/debug_console.h"

#include <algorithm>

namespace engine {

void DebugConsole::add(std::string name, std::function<void()> action, std::string category) {
    auto it = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
    Option o{std::move(name), std::move(category), std::move(action)};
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
    if (action) action();
    return true;
}

}  // namespace engine
