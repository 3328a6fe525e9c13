/*
 * Runs the start and end of the game in miniature: a ProfileProcess stands for one run, and a
 * second one on the same paths shows what reached the disk. The fixture gives a test its own
 * profile folder and a separate keyring folder, both new for that test. Tests open a process in an
 * inner block, let the block close it, and then open the next. The last test leaves the fixture
 * aside and pins the two game clocks instead, which are global and have to be released at its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/game_clock.h"
#include "engine/log/log.h"
#include "profile_process.h"

namespace {

class AccountRecords : public ::testing::Test {
protected:
    // Every byte of the profile on disk: the database and its write-ahead log.
    std::string profileBytes() const {
        // Joins the files into one string, so a single find() covers them together. Only entries
        // directly in the folder are read, not subfolders.
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            all += text.str();
        }
        return all;
    }
    // Declared before the paths because members are initialised in this order and both paths are
    // built from their folders.
    test::TempDir dir;
    std::filesystem::path profile = dir / "profile.db";
    test::TempDir keyringDir;  // apart from the profile, whose bytes are searched
    std::filesystem::path keyring = keyringDir / "credentials";
};

TEST_F(AccountRecords, DeviceIdIsStableHexAndNewAfterAWipe) {
    std::string first;
    {
        // The block ends this process before the next one opens the same files, so the second read
        // of the id comes from storage and not from memory.
        test::ProfileProcess process(profile, keyring);
        first = DataController::deviceUniqueIdentifier();
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
        EXPECT_EQ(DataController::deviceUniqueIdentifier(), first);
    }
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(DataController::deviceUniqueIdentifier(), first);
    // The wipe drops the stored id, and the next request makes a new one of the same length.
    process.data->clearAll();
    const std::string fresh = DataController::deviceUniqueIdentifier();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh.size(), 32u);
}

TEST_F(AccountRecords, PassIsKeptOnlyInTheCredentialStore) {
    const std::string secret = "pX7-server-issued-3f9a";
    engine::LogCapture log;
    {
        test::ProfileProcess process(profile, keyring);
        process.data->setUser_id(4711);
        process.data->setPass(secret);
        process.startApplication();
        // Called after start-up, so both the start and the reset have had their chance to lose the
        // account or to copy the secret elsewhere.
        process.data->clearAll();  // the reset keeps the account
    }
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(process.data->pass(), secret);
    EXPECT_EQ(process.data->user_id(), 4711);
    // value_or turns a missing entry into an empty text, so the check fails with a readable
    // message instead of throwing.
    EXPECT_EQ(DataController::credentialStore().get("pass").value_or(""), secret);
    EXPECT_FALSE(engine::KeyValueStore::current().has("pass"));
    // Searched while the second process is still open, after the secret has been written, read
    // back and looked up.
    EXPECT_EQ(profileBytes().find(secret), std::string::npos);
    EXPECT_EQ(log.text().find(secret), std::string::npos);
}

TEST_F(AccountRecords, APlainPassOfAnOlderProfileIsMovedAndItsKeyDeleted) {
    const std::string secret = "legacy-pass-51c2";
    {
        test::ProfileProcess older(profile, keyring);
        // Written straight into the key-value store once the process is up, which leaves the
        // profile as an older build would have: a readable key and nothing in the credential
        // store.
        engine::KeyValueStore::current().setString("pass", secret);
    }
    // Starts after the seeding and before the next process, so the whole move is covered by the
    // log check.
    engine::LogCapture log;
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(process.data->pass(), secret);
    EXPECT_FALSE(engine::KeyValueStore::current().has("pass"));
    EXPECT_EQ(DataController::credentialStore().get("pass").value_or(""), secret);
    EXPECT_EQ(log.text().find(secret), std::string::npos);
}

TEST_F(AccountRecords, VipPlayersAreAdFreeAndTheAdvertisingIdIsEmpty) {
    test::ProfileProcess process(profile, keyring);
    auto& data = *process.data;
    EXPECT_FALSE(data.adFree());
    data.setVipPoint(data.vipLevelPoints[0]);
    ASSERT_GE(data.playerVipLevel(), 1);
    // Switches the plain flag off, so the true result below can come only from the VIP level.
    data.setAdFree(false);
    EXPECT_TRUE(data.adFree());
    EXPECT_EQ(data.advertising_id(), "");
}

TEST_F(AccountRecords, ReferrerAndPushTokenAreStored) {
    test::ProfileProcess process(profile, keyring);
    auto& app = process.startApplication();
    app.referrerReceived("utm_source=friend");
    app.pushRegistrationComplete("token-123");
    // The first process is still in scope here, so both values must be readable without its
    // destructor having run.
    test::ProfileProcess next(profile, keyring);
    EXPECT_EQ(next.data->referrer(), "utm_source=friend");
    EXPECT_EQ(next.data->pushToken(), "token-123");
}

}  // namespace

namespace {

TEST(AccountClocks, InstallTimeFollowsTheDeviceUtcAndCurrentTimestampTheTrustedLocalClock) {
    // Far apart on purpose: a stamp taken from the wrong clock shows at once.
    const GameDate trustedLocal = makeDate(2030, 1, 1, 8, 0, 0);
    // Both clocks are pinned before the profile is opened, so the install stamp reads a pinned
    // value whenever it is taken. This one is 14 November 2023, 22:13:20 UTC.
    game_clock::pinDeviceUtc(std::chrono::sys_seconds{std::chrono::seconds{1'700'000'000}});
    game_clock::pinTrustedLocal(trustedLocal);
    test::TempDir dir;
    {
        test::ProfileProcess process(dir / "profile.db");
        EXPECT_EQ(process.data->installTimeStamp(), 1'700'000'000);
        EXPECT_EQ(DataController::currentTimestamp(), static_cast<int>(trustedLocal.time_since_epoch().count()));
    }
    // The pins are process-wide and would carry over into later tests. The checks above are
    // EXPECT, not ASSERT, so a failed one still gets here.
    game_clock::pinDeviceUtc(std::nullopt);
    game_clock::pinTrustedLocal(std::nullopt);
}

}  // namespace
