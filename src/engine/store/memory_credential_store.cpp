/*
 * Keeps secrets in a map for the object's lifetime; nothing here touches a disk, so set and erase
 * simply report success.
 */
#include "engine/store/memory_credential_store.h"

namespace engine {

std::optional<std::string> MemoryCredentialStore::get(std::string_view name) const {
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) return std::nullopt;
    return found->second;
}

bool MemoryCredentialStore::set(std::string_view name, std::string_view secret) {
    secrets_.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

// An unknown name counts as erased.
bool MemoryCredentialStore::erase(std::string_view name) {
    if (const auto found = secrets_.find(name); found != secrets_.end()) secrets_.erase(found);
    return true;
}

}  // namespace engine
