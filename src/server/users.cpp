/*
 * Creates users and checks who is asking. A new user gets a random pass that is returned once,
 * while the table keeps only a random salt and the SHA-256 of both; authenticate hashes an offered
 * pass the same way and compares. The functions that take a ServerState lock dbLock around their
 * use of the shared connection, so a caller must not hold it already.
 */
#include "server/users.h"

#include <array>
#include <charconv>
#include <chrono>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/store/sqlite.h"

namespace server {
namespace {

using Bytes = std::array<unsigned char, 32>;

// High half first: 0xA7 becomes a7.
std::string hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 15];
    }
    return text;
}

// createUser and authenticate must build the same input, or stored hashes stop matching. The salt
// is hex text, so the first colon marks its end.
Bytes passHash(std::string_view salt, std::string_view pass) {
    Bytes digest{};
    unsigned int length = 0;
    const std::string input = std::string(salt) + ":" + std::string(pass);
    EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

std::optional<std::string> randomHex(std::size_t bytes) {
    std::array<unsigned char, 32> buffer{};
    // RAND_bytes returns 1 only on success; a request larger than the buffer is refused before it
    // could write past the end.
    if (bytes > buffer.size() || RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) return std::nullopt;
    return hex(buffer.data(), bytes);
}

long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<int> positiveId(const std::string* text) {
    if (!text) return std::nullopt;
    int id = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), id);
    // The number must fill the whole text: 12x stops at x, an overflow sets error, and 0 or -3 is
    // not positive. Empty text fails too.
    if (error != std::errc() || end != text->data() + text->size() || id <= 0) return std::nullopt;
    return id;
}

}  // namespace

void createUserTables(sqlite3* db) {
    // AUTOINCREMENT never hands out a deleted user's id again, so an old id cannot come to mean
    // someone new.
    if (engine::sqlite::exec(db,
                             "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "salt TEXT NOT NULL, pass_hash BLOB NOT NULL, profile TEXT NOT NULL DEFAULT '{}', "
                             "created INTEGER NOT NULL, updated INTEGER NOT NULL)") != SQLITE_OK)
        throw std::runtime_error(std::string("cannot create the users table: ") + sqlite3_errmsg(db));
}

std::optional<NewUser> createUser(ServerState& state) {
    const auto pass = randomHex(16);
    const auto salt = randomHex(16);
    if (!pass || !salt) return std::nullopt;
    const Bytes hash = passHash(*salt, *pass);
    // Held past the insert, because sqlite3_last_insert_rowid belongs to the connection and
    // another insert would change it.
    std::lock_guard lock(state.dbLock);
    auto statement = engine::sqlite::prepare(
        state.db, "INSERT INTO users (salt, pass_hash, created, updated) VALUES (?1, ?2, ?3, ?3)");
    if (!statement) return std::nullopt;
    sqlite3_bind_text(statement.get(), 1, salt->c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(statement.get(), 2, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement.get(), 3, now());
    if (sqlite3_step(statement.get()) != SQLITE_DONE) return std::nullopt;
    return NewUser{static_cast<int>(sqlite3_last_insert_rowid(state.db)), *pass};
}

std::optional<int> authenticate(ServerState& state, const Form& form) {
    const auto id = positiveId(form.find("user_id"));
    const std::string* pass = form.find("pass");
    if (!id || !pass || pass->empty()) return std::nullopt;
    std::lock_guard lock(state.dbLock);
    auto statement = engine::sqlite::prepare(state.db, "SELECT salt, pass_hash FROM users WHERE id = ?1");
    if (!statement) return std::nullopt;
    sqlite3_bind_int(statement.get(), 1, *id);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    const auto* salt = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const void* stored = sqlite3_column_blob(statement.get(), 1);
    // The size is checked first, as the comparison below reads 32 bytes from stored.
    if (!salt || !stored || sqlite3_column_bytes(statement.get(), 1) != static_cast<int>(Bytes{}.size()))
        return std::nullopt;
    const Bytes offered = passHash(salt, *pass);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so its timing does not show how
    // much of the hash matched.
    if (CRYPTO_memcmp(offered.data(), stored, offered.size()) != 0) return std::nullopt;
    return id;
}

bool storeProfile(ServerState& state, int id, const nlohmann::json& profile) {
    std::lock_guard lock(state.dbLock);
    auto statement = engine::sqlite::prepare(state.db, "UPDATE users SET profile = ?1, updated = ?2 WHERE id = ?3");
    if (!statement) return false;
    const std::string text = profile.dump();
    sqlite3_bind_text(statement.get(), 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement.get(), 2, now());
    sqlite3_bind_int(statement.get(), 3, id);
    // An update that matches no row also ends in SQLITE_DONE, so the change count tells an unknown
    // id from a stored profile.
    return sqlite3_step(statement.get()) == SQLITE_DONE && sqlite3_changes(state.db) == 1;
}

}  // namespace server
