#include "engine/sdl/clip_table.h"

#include <spdlog/spdlog.h>

namespace engine {

void ClipTable::add(std::string name, Clip clip) {
    clips_[std::move(name)] = std::make_shared<const Clip>(std::move(clip));
}

bool ClipTable::alias(std::string name, std::string_view existing) {
    const auto it = clips_.find(existing);
    if (it == clips_.end()) return false;
    clips_[std::move(name)] = it->second;
    return true;
}

std::shared_ptr<const Clip> ClipTable::find(std::string_view name) const {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!name.empty() && reported_.emplace(std::string(name), true).second)
        spdlog::warn("no sound clip named '{}'; it stays silent", name);
    return nullptr;
}

}  // namespace engine
