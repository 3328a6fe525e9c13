/*
 * Checks that credentials survive in a file of their own and leak nowhere else. Secrets are
 * written through one store, which is closed, and read back through others opened on the same
 * path, so the results come from disk and not from memory. The in-memory store is held to the same
 * set, get and erase behaviour.
 */
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/credential_store.h"
#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"

namespace {

using engine::CredentialStore;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The quote, newline and backslash need escaping in a JSON file, so a round trip proves the
// escaping. The leak checks search for the plain prefix, which reads the same escaped or not.
constexpr const char* kSecret = "s3cr3t-\"pass\"\n\\value";

TEST(FileCredentialStore, KeepsSecretsUserOnlyAndOutOfTheProfileAndLogs) {
    test::TempDir dir;
    const auto profile = dir / "store.db";
    const auto credentials = dir / "credentials";
    engine::LogCapture log;
    {
        auto store = engine::KeyValueStore::openFile(profile);
        store->setInt("coins", 10);
        auto secrets = CredentialStore::openFile(credentials);
        EXPECT_TRUE(secrets->set("server", "old"));
        EXPECT_TRUE(secrets->set("server", kSecret));
        EXPECT_TRUE(secrets->set("other", "kept"));
    }

    struct stat info {};
    ASSERT_EQ(stat(credentials.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto secrets = CredentialStore::openFile(credentials);
    EXPECT_EQ(secrets->get("server"), kSecret);
    EXPECT_TRUE(secrets->erase("server"));
    EXPECT_EQ(secrets->get("server"), std::nullopt);
    // A newly opened store shows that the erase left the other entry in the file.
    EXPECT_EQ(CredentialStore::openFile(credentials)->get("other"), "kept");

    // Scans whatever the folder holds, so a leftover temporary file with the secret in it would
    // fail here as well as the profile.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path() != credentials) {
            EXPECT_EQ(readAll(entry.path()).find("s3cr3t"), std::string::npos) << entry.path();
        }
    EXPECT_FALSE(log.contains("s3cr3t"));
}

TEST(FileCredentialStore, MalformedFileGivesNoSecretAndIsReplacedOnWrite) {
    test::TempDir dir;
    const auto credentials = dir / "credentials";
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the store opens it.
    std::ofstream(credentials) << "{\"server\": ";
    engine::LogCapture log;
    auto secrets = CredentialStore::openFile(credentials);
    EXPECT_EQ(secrets->get("server"), std::nullopt);
    EXPECT_TRUE(log.contains("malformed"));
    EXPECT_TRUE(secrets->set("server", "fresh"));
    EXPECT_EQ(secrets->get("server"), "fresh");
}

TEST(MemoryCredentialStore, RoundTrip) {
    auto secrets = CredentialStore::openMemory();
    EXPECT_EQ(secrets->get("server"), std::nullopt);
    secrets->set("server", kSecret);
    EXPECT_EQ(secrets->get("server"), kSecret);
    secrets->erase("server");
    EXPECT_EQ(secrets->get("server"), std::nullopt);
}

}  // namespace
