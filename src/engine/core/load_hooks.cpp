/*
 * Keeps one hook list per load phase and runs a list in the order its hooks were added.
 */
#include "engine/core/load_hooks.h"

#include <array>
#include <vector>

namespace engine {
namespace {
// Built on first use, so static initialisers in other files can register whatever their order.
std::array<std::vector<std::function<void()>>, 2>& table() {
    static std::array<std::vector<std::function<void()>>, 2> hooks;
    return hooks;
}
}  // namespace

bool LoadHooks::add(LoadPhase phase, std::function<void()> hook) {
    table()[static_cast<std::size_t>(phase)].push_back(std::move(hook));
    return true;
}

void LoadHooks::run(LoadPhase phase) {
    const auto hooks = table()[static_cast<std::size_t>(phase)];  // a hook may register another
    for (const auto& hook : hooks) hook();
}

}  // namespace engine
