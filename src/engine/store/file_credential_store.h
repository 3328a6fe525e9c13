#pragma once
// Secrets in a JSON file that only the user may read; rewritten whole through a 0600 temp file.
#include <map>

#include "engine/store/credential_store.h"

namespace engine {

class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<std::string> get(std::string_view name) const override;
    bool set(std::string_view name, std::string_view secret) override;
    bool erase(std::string_view name) override;

private:
    using Secrets = std::map<std::string, std::string, std::less<>>;
    Secrets load() const;
    bool save(const Secrets& secrets) const;

    std::filesystem::path file_;
};

}  // namespace engine
