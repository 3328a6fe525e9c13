#pragma once
// Secrets in the desktop's Secret Service (libsecret), each call bounded in time.
#include <chrono>

#include "engine/store/credential_store.h"

namespace engine {

class SecretServiceCredentialStore final : public CredentialStore {
public:
    // Null when no session bus is set or the service does not answer in time.
    static std::unique_ptr<SecretServiceCredentialStore> connect();

    std::optional<std::string> get(std::string_view name) const override;
    bool set(std::string_view name, std::string_view secret) override;
    bool erase(std::string_view name) override;

private:
    SecretServiceCredentialStore() = default;
};

}  // namespace engine
