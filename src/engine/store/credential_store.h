#pragma once
// Named secrets (the game server's pass), kept out of the key-value store and out of the logs.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> get(std::string_view name) const = 0;
    // Both return false (and log why, never the secret) when the secret could not be kept.
    virtual bool set(std::string_view name, std::string_view secret) = 0;
    virtual bool erase(std::string_view name) = 0;

    // The Secret Service when the session bus offers one, else fallbackFile (user-only access).
    static std::unique_ptr<CredentialStore> openSystem(const std::filesystem::path& fallbackFile);
    // A file only the user can read, created with mode 0600.
    static std::unique_ptr<CredentialStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<CredentialStore> openMemory();
};

}  // namespace engine
