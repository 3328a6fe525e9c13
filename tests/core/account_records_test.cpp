#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "profile_process.h"
#include "support/log_capture.h"

namespace {

class AccountRecords : public ::testing::Test {
protected:
    // Every byte of the profile on disk: the database and its write-ahead log.
    std::string profileBytes() const {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            all += text.str();
        }
        return all;
    }
    test::TempDir dir;
    std::filesystem::path profile = dir / "profile.db";
    std::shared_ptr<test::KeyringDouble> keyring = std::make_shared<test::KeyringDouble>();
};

TEST_F(AccountRecords, DeviceIdIsStableHexAndNewAfterAWipe) {
    std::string first;
    {
        test::ProfileProcess process(profile, keyring);
        first = DataController::deviceUniqueIdentifier();
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
        EXPECT_EQ(DataController::deviceUniqueIdentifier(), first);
    }
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(DataController::deviceUniqueIdentifier(), first);
    process.data->clearAll();
    const std::string fresh = DataController::deviceUniqueIdentifier();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh.size(), 32u);
}

TEST_F(AccountRecords, PassIsKeptOnlyInTheCredentialStore) {
    const std::string secret = "pX7-server-issued-3f9a";
    test::LogCapture log;
    {
        test::ProfileProcess process(profile, keyring);
        process.data->setUser_id(4711);
        process.data->setPass(secret);
        process.startApplication();
        process.data->clearAll();  // the reset keeps the account
    }
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(process.data->pass(), secret);
    EXPECT_EQ(process.data->user_id(), 4711);
    EXPECT_EQ(keyring->secrets.at("pass"), secret);
    EXPECT_FALSE(engine::KeyValueStore::current().has("pass"));
    EXPECT_EQ(profileBytes().find(secret), std::string::npos);
    EXPECT_EQ(log.all().find(secret), std::string::npos);
}

TEST_F(AccountRecords, APlainPassOfAnOlderProfileIsMovedAndItsKeyDeleted) {
    const std::string secret = "legacy-pass-51c2";
    {
        test::ProfileProcess older(profile, keyring);
        engine::KeyValueStore::current().setString("pass", secret);
    }
    test::LogCapture log;
    test::ProfileProcess process(profile, keyring);
    EXPECT_EQ(process.data->pass(), secret);
    EXPECT_FALSE(engine::KeyValueStore::current().has("pass"));
    EXPECT_EQ(keyring->secrets.at("pass"), secret);
    EXPECT_EQ(log.all().find(secret), std::string::npos);
}

TEST_F(AccountRecords, VipPlayersAreAdFreeAndTheAdvertisingIdIsEmpty) {
    test::ProfileProcess process(profile, keyring);
    auto& data = *process.data;
    EXPECT_FALSE(data.adFree());
    data.setVipPoint(data.vipLevelPoints[0]);
    ASSERT_GE(data.playerVipLevel(), 1);
    data.setAdFree(false);
    EXPECT_TRUE(data.adFree());
    EXPECT_EQ(data.advertising_id(), "");
}

TEST_F(AccountRecords, ReferrerAndPushTokenAreStoredAndAskForAUserSync) {
    test::ProfileProcess process(profile, keyring);
    auto& app = process.startApplication();
    int syncs = 0;
    auto sub = ApplicationController::userSyncRequested.subscribe([&] { ++syncs; });
    app.referrerReceived("utm_source=friend");
    app.pushRegistrationComplete("token-123");
    EXPECT_EQ(syncs, 2);
    test::ProfileProcess next(profile, keyring);
    EXPECT_EQ(next.data->referrer(), "utm_source=friend");
    EXPECT_EQ(next.data->pushToken(), "token-123");
}

}  // namespace
