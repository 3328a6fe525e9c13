#include "engine/store/credential_store.h"

#include "engine/store/file_credential_store.h"
#include "engine/store/memory_credential_store.h"
#include "engine/store/secret_service_credential_store.h"

namespace engine {

std::unique_ptr<CredentialStore> CredentialStore::openSystem(const std::filesystem::path& fallbackFile) {
    if (auto service = SecretServiceCredentialStore::connect()) return service;
    return openFile(fallbackFile);
}

std::unique_ptr<CredentialStore> CredentialStore::openFile(const std::filesystem::path& file) {
    return std::make_unique<FileCredentialStore>(file);
}

std::unique_ptr<CredentialStore> CredentialStore::openMemory() { return std::make_unique<MemoryCredentialStore>(); }

}  // namespace engine
