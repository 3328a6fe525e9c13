/*
 * Maps clip names to slots whose samples may come later. Both add() forms end in a shared future,
 * so ready() alone tells a finished clip from a pending one. find() hands out the slot, which a
 * voice keeps and polls.
 */
#include "engine/sdl/clip_table.h"

#include <chrono>

#include <spdlog/spdlog.h>

namespace engine {

const Clip* ClipSlot::ready() const {
    // Waiting zero seconds only asks for the state, so mix() is not held up.
    if (!samples_.valid() || samples_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return &samples_.get();
}

void ClipTable::add(std::string name, Clip clip) {
    std::promise<Clip> made;
    made.set_value(std::move(clip));
    add(std::move(name), made.get_future().share());
}

void ClipTable::add(std::string name, std::shared_future<Clip> later) {
    clips_[std::move(name)] = std::make_shared<const ClipSlot>(std::move(later));
}

bool ClipTable::alias(std::string name, std::string_view existing) {
    const auto it = clips_.find(existing);
    if (it == clips_.end()) return false;
    // Both names share one slot; adding `existing` again later leaves this name on the old one.
    clips_[std::move(name)] = it->second;
    return true;
}

std::shared_ptr<const ClipSlot> ClipTable::find(std::string_view name) const {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!name.empty() && reported_.emplace(std::string(name), true).second)
        spdlog::warn("no sound clip named '{}'; it stays silent", name);
    return nullptr;
}

}  // namespace engine
