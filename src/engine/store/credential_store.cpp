#include "engine/store/credential_store.h"

#include "engine/store/file_credential_store.h"
#include "engine/store/memory_credential_store.h"
#include "engine/store/secret_service_credential_store.h"

namespace engine {

namespace {
// Chooses between the keyring and the file when a secret is first asked for, so the start
// neither waits on the session bus nor loads the keyring's libraries.
class SystemCredentialStore : public CredentialStore {
public:
    explicit SystemCredentialStore(std::filesystem::path fallbackFile) : fallback_(std::move(fallbackFile)) {}
    std::optional<std::string> get(std::string_view name) const override { return chosen().get(name); }
    bool set(std::string_view name, std::string_view secret) override { return chosen().set(name, secret); }
    bool erase(std::string_view name) override { return chosen().erase(name); }

private:
    CredentialStore& chosen() const {
        if (!chosen_) {
            if (auto service = SecretServiceCredentialStore::connect())
                chosen_ = std::move(service);
            else
                chosen_ = openFile(fallback_);
        }
        return *chosen_;
    }
    std::filesystem::path fallback_;
    mutable std::unique_ptr<CredentialStore> chosen_;
};
}  // namespace

std::unique_ptr<CredentialStore> CredentialStore::openSystem(const std::filesystem::path& fallbackFile) {
    return std::make_unique<SystemCredentialStore>(fallbackFile);
}

std::unique_ptr<CredentialStore> CredentialStore::openFile(const std::filesystem::path& file) {
    return std::make_unique<FileCredentialStore>(file);
}

std::unique_ptr<CredentialStore> CredentialStore::openMemory() { return std::make_unique<MemoryCredentialStore>(); }

}  // namespace engine
