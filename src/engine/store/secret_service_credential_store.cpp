/*
 * Talks to the Secret Service through libsecret, loaded at run time. connect checks the bus
 * address, loads the library and makes one trial lookup; a store object exists only if all three
 * succeed, so its methods use the library without checking again. Lookups, stores and erasures
 * pass through bounded, which runs the blocking call on a worker thread and cancels it when it is
 * slow. The result comes back as an Outcome, which the methods log on failure and turn into their
 * own return values.
 */
#include "engine/store/secret_service_credential_store.h"

#include <cstdlib>
#include <future>
#include <thread>

#include <libsecret/secret.h>
#include <spdlog/spdlog.h>

#include "engine/core/shared_library.h"

namespace engine {
namespace {

constexpr auto kCallTimeout = std::chrono::seconds(2);

// libsecret (and GLib behind it), loaded when the keyring is first asked for.
struct SecretLibrary {
    decltype(&secret_password_lookup_sync) lookup;
    decltype(&secret_password_store_sync) store;
    decltype(&secret_password_clear_sync) clear;
    decltype(&secret_password_free) free;
    decltype(&g_cancellable_new) cancellableNew;
    decltype(&g_cancellable_cancel) cancel;
    decltype(&g_object_unref) unref;
    decltype(&g_error_free) errorFree;
    SharedLibrary library{"libsecret-1.so.0"};

    SecretLibrary() {
        library.bind(lookup, "secret_password_lookup_sync");
        library.bind(store, "secret_password_store_sync");
        library.bind(clear, "secret_password_clear_sync");
        library.bind(free, "secret_password_free");
        library.bind(cancellableNew, "g_cancellable_new");
        library.bind(cancel, "g_cancellable_cancel");
        library.bind(unref, "g_object_unref");
        library.bind(errorFree, "g_error_free");
    }
    static const SecretLibrary* get() {
        // Loaded once and kept, so a failed load is not tried again: later calls keep returning
        // null.
        static const SecretLibrary* loaded = new SecretLibrary;  // never freed, like the library
        return loaded->library.usable() ? loaded : nullptr;
    }
};

// Only called once connect() found the library.
const SecretLibrary& libsecret() { return *SecretLibrary::get(); }

const SecretSchema* schema() {
    // Static because libsecret receives a pointer to it. The zeroed entries after attributes[0]
    // end the attribute list.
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

// A lookup that finds nothing has ok true and no secret; a failed call has ok false and the reason
// in error.
struct Outcome {
    bool ok = false;
    std::optional<std::string> secret;
    std::string error;
};

// Runs one blocking libsecret call on a worker, cancelling it when it takes too long
// (a locked keyring may sit on a prompt nobody answers).
template <class Call>
Outcome bounded(Call call) {
    GCancellable* cancellable = libsecret().cancellableNew();
    auto pending = std::async(std::launch::async, [=] { return call(cancellable); });
    if (pending.wait_for(kCallTimeout) != std::future_status::ready) libsecret().cancel(cancellable);
    // get waits for the worker even after a cancel, so the cancellable stays alive while the call
    // uses it; the unref must come after this line. A call that stops because it was cancelled
    // reports an error, which leaves ok false.
    Outcome outcome = pending.get();
    libsecret().unref(cancellable);
    return outcome;
}

// Takes ownership of error: the message is copied before the GError is freed, so the caller must
// not touch it afterwards.
Outcome fromError(GError* error) {
    Outcome outcome;
    if (error) {
        outcome.error = error->message;
        libsecret().errorFree(error);
    } else {
        outcome.ok = true;
    }
    return outcome;
}

Outcome lookup(const std::string& name) {
    return bounded([name](GCancellable* cancellable) {
        GError* error = nullptr;
        gchar* found = libsecret().lookup(schema(), cancellable, &error, "name", name.c_str(), nullptr);
        Outcome outcome = fromError(error);
        if (found) {
            // Copied into the string first, since the buffer belongs to libsecret and goes back
            // through its own free function.
            outcome.secret = found;
            libsecret().free(found);
        }
        return outcome;
    });
}

}  // namespace

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::connect() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An unset or empty address ends here, before libsecret is loaded.
    if (!bus || !*bus) return nullptr;
    if (!SecretLibrary::get()) {
        spdlog::info("no libsecret; credentials go to a user-only file");
        return nullptr;
    }
    // The name need not exist: an empty answer without an error is enough to show that the service
    // responds.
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
    // The lambda owns string copies because libsecret wants null-terminated text, which a
    // string_view does not promise.
    const Outcome outcome =
        bounded([name = std::string(name), secret = std::string(secret)](GCancellable* cancellable) {
            GError* error = nullptr;
            const std::string label = "Lanesplit " + name;
            libsecret().store(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable, &error,
                              "name", name.c_str(), nullptr);
            return fromError(error);
        });
    if (!outcome.ok) spdlog::error("cannot keep credential '{}' in the Secret Service: {}", name, outcome.error);
    return outcome.ok;
}

bool SecretServiceCredentialStore::erase(std::string_view name) {
    const Outcome outcome = bounded([name = std::string(name)](GCancellable* cancellable) {
        GError* error = nullptr;
        // Success is judged by the error alone, so erasing a name that was not stored returns
        // true.
        libsecret().clear(schema(), cancellable, &error, "name", name.c_str(), nullptr);
        return fromError(error);
    });
    if (!outcome.ok) spdlog::error("cannot erase credential '{}' from the Secret Service: {}", name, outcome.error);
    return outcome.ok;
}

}  // namespace engine
