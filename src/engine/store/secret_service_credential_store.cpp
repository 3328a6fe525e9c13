#include "engine/store/secret_service_credential_store.h"

#include <cstdlib>
#include <future>
#include <thread>

#include <libsecret/secret.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr auto kCallTimeout = std::chrono::seconds(2);

const SecretSchema* schema() {
    static const SecretSchema value = [] {
        SecretSchema s{};
        s.name = "org.lanesplit.Credential";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "name";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &value;
}

struct Outcome {
    bool ok = false;
    std::optional<std::string> secret;
    std::string error;
};

// Runs one blocking libsecret call on a worker, cancelling it when it takes too long
// (a locked keyring may sit on a prompt nobody answers).
template <class Call>
Outcome bounded(Call call) {
    GCancellable* cancellable = g_cancellable_new();
    auto pending = std::async(std::launch::async, [=] { return call(cancellable); });
    if (pending.wait_for(kCallTimeout) != std::future_status::ready) g_cancellable_cancel(cancellable);
    Outcome outcome = pending.get();
    g_object_unref(cancellable);
    return outcome;
}

Outcome fromError(GError* error) {
    Outcome outcome;
    if (error) {
        outcome.error = error->message;
        g_error_free(error);
    } else {
        outcome.ok = true;
    }
    return outcome;
}

Outcome lookup(const std::string& name) {
    return bounded([name](GCancellable* cancellable) {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(schema(), cancellable, &error, "name", name.c_str(), nullptr);
        Outcome outcome = fromError(error);
        if (secret) {
            outcome.secret = secret;
            secret_password_free(secret);
        }
        return outcome;
    });
}

}  // namespace

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::connect() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return nullptr;
    const Outcome probe = lookup("lanesplit-probe");
    if (!probe.ok) {
        spdlog::info("Secret Service not usable ({}); credentials go to a user-only file", probe.error);
        return nullptr;
    }
    return std::unique_ptr<SecretServiceCredentialStore>(new SecretServiceCredentialStore());
}

std::optional<std::string> SecretServiceCredentialStore::get(std::string_view name) const {
    const Outcome outcome = lookup(std::string(name));
    if (!outcome.ok) spdlog::error("cannot read credential '{}' from the Secret Service: {}", name, outcome.error);
    return outcome.secret;
}

bool SecretServiceCredentialStore::set(std::string_view name, std::string_view secret) {
    const Outcome outcome = bounded([name = std::string(name), secret = std::string(secret)](GCancellable* cancellable) {
        GError* error = nullptr;
        const std::string label = "Lanesplit " + name;
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable,
            &error, "name", name.c_str(), nullptr);
        return fromError(error);
    });
    if (!outcome.ok) spdlog::error("cannot keep credential '{}' in the Secret Service: {}", name, outcome.error);
    return outcome.ok;
}

bool SecretServiceCredentialStore::erase(std::string_view name) {
    const Outcome outcome = bounded([name = std::string(name)](GCancellable* cancellable) {
        GError* error = nullptr;
        secret_password_clear_sync(schema(), cancellable, &error, "name", name.c_str(), nullptr);
        return fromError(error);
    });
    if (!outcome.ok) spdlog::error("cannot erase credential '{}' from the Secret Service: {}", name, outcome.error);
    return outcome.ok;
}

}  // namespace engine
