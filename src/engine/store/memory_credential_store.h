/*
 * A credential store whose secrets live only in its own map and vanish with the object.
 */
#pragma once
#include <map>

#include "engine/store/credential_store.h"

namespace engine {

class MemoryCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> get(std::string_view name) const override;
    bool set(std::string_view name, std::string_view secret) override;
    bool erase(std::string_view name) override;

private:
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace engine
