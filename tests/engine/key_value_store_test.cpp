/*
 * Checks that the key-value store keeps its values across reopening, failed transactions, damaged
 * files and a killed process. Most tests write through one store, let its scope end so that the
 * file is closed, and open the same file again to see what really reached the disk. Some go around
 * the store and change the file directly, with raw bytes or through SQLite, then read what the
 * store logs and which fallback it returns. The process-wide current store is tested apart from
 * the files.
 */
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/log.h"
#include "engine/store/key_value_store.h"
#include "support/temp_dir.h"

namespace {

using engine::KeyValueStore;
using testing::HasSubstr;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Finds the damaged databases that were moved away, by the marker in their names. A write-ahead
// log with the same marker is skipped, so one damaged store counts as one file.
std::vector<std::filesystem::path> setAside(const test::TempDir& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos &&
            entry.path().extension() != ".db-wal")
            found.push_back(entry.path());
    return found;
}

TEST(KeyValueStore, ValuesSurviveReopenAndKeepTheirTypes) {
    test::TempDir dir;
    // The folder "profile" does not exist yet, so opening the file has to create it.
    const auto file = dir / "profile" / "store.db";
    {
        auto store = KeyValueStore::openFile(file);
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int
        // literal.
        store->setInt("coins", -2147483647 - 1);
        store->setFloat("volume", 0.1f);
        store->setBool("vip", true);
        // Quotes, SQL text, a newline and UTF-8 must be stored as plain data and not end up as
        // part of a statement.
        store->setString("name", "Rider \"one\"'; DROP TABLE kv; --\n\xc3\xa9");
        // The second write changes the type along with the value, so getInt on this key gives the
        // fallback below and not the old 1.
        store->setInt("replaced", 1);
        store->setString("replaced", "now a text");
    }
    auto store = KeyValueStore::openFile(file);
    EXPECT_EQ(store->getInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store->getFloat("volume"), 0.1f);
    EXPECT_TRUE(store->getBool("vip"));
    EXPECT_EQ(store->getString("name"), "Rider \"one\"'; DROP TABLE kv; --\n\xc3\xa9");
    EXPECT_EQ(store->getString("replaced"), "now a text");

    // A read of the wrong type gives the fallback, never a converted value.
    EXPECT_EQ(store->getInt("name", 7), 7);
    EXPECT_EQ(store->getInt("vip", 7), 7);
    EXPECT_EQ(store->getInt("volume", 7), 7);
    EXPECT_EQ(store->getInt("replaced", 7), 7);
    EXPECT_EQ(store->getFloat("coins", 2.5f), 2.5f);
    EXPECT_FALSE(store->getBool("coins", false));
    EXPECT_EQ(store->getString("coins", "none"), "none");
    EXPECT_EQ(store->getString("missing", "none"), "none");
    EXPECT_TRUE(store->has("vip"));
    EXPECT_FALSE(store->has("missing"));
}

TEST(KeyValueStore, DeleteKeyAndDeleteAllReachTheFile) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    {
        auto store = KeyValueStore::openFile(file);
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->deleteKey("a");
    }
    {
        auto store = KeyValueStore::openFile(file);
        EXPECT_FALSE(store->has("a"));
        EXPECT_EQ(store->getInt("b"), 2);
        store->deleteAll();
        EXPECT_FALSE(store->has("b"));
    }
    // The key was already gone in the store that deleted it; a new store shows that the file lost
    // it too.
    EXPECT_FALSE(KeyValueStore::openFile(file)->has("b"));
}

TEST(KeyValueStore, TransactionIsAllOrNothing) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    {
        auto store = KeyValueStore::openFile(file);
        store->setInt("coins", 10);
        // The exception undoes the writes and still reaches the caller. The inner transaction had
        // ended normally by then, but it belongs to the outer one, so its "bought" is undone as
        // well.
        EXPECT_THROW(store->transaction([&] {
            store->setInt("coins", 20);
            store->transaction([&] { store->setBool("bought", true); });  // joins the outer one
            throw std::runtime_error("interrupted");
        }),
                     std::runtime_error);
        // Read from the same store, so the 20 must be gone from what it returns at once and not
        // only after a reopen.
        EXPECT_EQ(store->getInt("coins"), 10);
        EXPECT_FALSE(store->has("bought"));

        store->transaction([&] {
            store->setInt("coins", 5);
            store->transaction([&] { store->setBool("bought", true); });
        });
    }
    auto store = KeyValueStore::openFile(file);
    EXPECT_EQ(store->getInt("coins"), 5);
    EXPECT_TRUE(store->getBool("bought"));
}

struct Damage {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(const std::filesystem::path& file);
};

const Damage kDamages[] = {
    {"random_bytes",
     [](const std::filesystem::path& file) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(42);
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 16384; ++i) out.put(static_cast<char>(random()));
     }},
    {"truncated",
     [](const std::filesystem::path& file) {
         {
             // 2000 values of 100 characters are about 200 kB, so cutting the file in half takes
             // real content with it. The inner scope closes the store before the size is measured.
             auto store = KeyValueStore::openFile(file);
             for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(100, 'x'));
         }
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"foreign_table",
     [](const std::filesystem::path& file) {
         // A database whose kv table is not ours: the schema cannot be read.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE kv(name TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndAFreshStoreWorks) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    GetParam().apply(file);
    // Must be read before the store is opened, because opening moves the file away.
    const std::string damagedBytes = readAll(file);

    engine::LogCapture log;
    {
        auto store = KeyValueStore::openFile(file);
        // The truncated file did hold "key1", so this shows that the new store starts empty and
        // takes nothing over.
        EXPECT_FALSE(store->has("key1"));
        store->setInt("coins", 3);
    }
    EXPECT_THAT(log.text(), HasSubstr("is damaged"));
    EXPECT_THAT(log.text(), HasSubstr("moved it to"));

    const auto aside = setAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    // Compared with == inside EXPECT_TRUE, so a mismatch does not print the binary content of both
    // files.
    EXPECT_TRUE(readAll(aside[0]) == damagedBytes);  // nothing the player had is thrown away
    EXPECT_EQ(KeyValueStore::openFile(file)->getInt("coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStore, KilledWriterLeavesEveryCommittedValue) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    // The child sends each index through the pipe only after setInt has returned, so every index
    // the parent reads stands for a value that must survive.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        auto store = KeyValueStore::openFile(file);
        // The loop has no normal end: the child is killed or calls _exit, so it never returns into
        // the test runner it was forked from.
        for (int i = 0;; ++i) {
            store->setInt("k" + std::to_string(i), i);
            if (write(report[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // While the parent held its own copy of the write end, the reads after the kill would wait
    // forever instead of meeting the end of the pipe.
    close(report[1]);
    std::vector<int> committed;
    int index = 0;
    while (committed.size() < 300 && read(report[0], &index, sizeof index) == sizeof index) committed.push_back(index);
    // SIGKILL cannot be caught, so the child closes nothing and the database is left as it was at
    // that moment.
    kill(child, SIGKILL);
    int status = 0;
    // The child may have reported more indexes between the last read and the kill. They are still
    // in the pipe, and the loop after this collects them.
    waitpid(child, &status, 0);
    while (read(report[0], &index, sizeof index) == sizeof index) committed.push_back(index);
    close(report[0]);
    // Death by signal, not an exit with code 1 after a failed report.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(committed.size(), 300u);

    engine::LogCapture log;
    auto store = KeyValueStore::openFile(file);
    // An unfinished write must be recovered in place, not treated as damage that moves the file
    // aside and starts empty.
    EXPECT_FALSE(log.contains("damaged")) << log.text();
    EXPECT_FALSE(log.contains("cannot open")) << log.text();
    // The fallback -1 is never a stored value, as the indexes start at 0, so a lost key cannot
    // pass for a present one.
    for (int i : committed) ASSERT_EQ(store->getInt("k" + std::to_string(i), -1), i);
}

TEST(KeyValueStore, CurrentIsAnInMemoryStoreUntilReplaced) {
    KeyValueStore::current().setInt("probe", 1);
    EXPECT_EQ(KeyValueStore::current().getInt("probe"), 1);
    // Replacing the store drops the old content; it also leaves the tests that run later with an
    // empty one.
    KeyValueStore::setCurrent(KeyValueStore::openMemory());
    EXPECT_FALSE(KeyValueStore::current().has("probe"));
}

}  // namespace

namespace {

TEST(KeyValueStore, AValueOfAnotherTypeIsLoggedAndReadAsTheDefault) {
    engine::LogCapture log;
    auto store = KeyValueStore::openMemory();
    store->setString("coins", "lots");
    store->setInt("playerName", 7);
    EXPECT_EQ(store->getInt("coins", 250), 250);
    EXPECT_EQ(store->getString("playerName", "rider"), "rider");
    EXPECT_THAT(log.errors(), testing::ElementsAre(HasSubstr("'coins' holds a value of another type"),
                                                   HasSubstr("'playerName' holds a value of another type")));
    // A repeated read of the same key still gives the default but adds no third error.
    store->getInt("coins", 250);
    EXPECT_EQ(log.errors().size(), 2u) << "once per key";
}

// A profile edited by hand or damaged on disk: the row's type says number, its value is not one.
TEST(KeyValueStore, ARowWhoseValueIsNoNumberOfItsTypeIsLoggedAndReadAsTheDefault) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    // This temporary store creates the table and is closed at the end of the statement, before
    // SQLite opens the file directly.
    KeyValueStore::openFile(file)->setInt("highscore", 4303);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite accepts these values whatever the type column says. The rows read with getInt have
    // type 0, the one read with getFloat has 1 and the one read with getBool has 2.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv(key, type, value) VALUES ('coins', 0, 'lots'), ('volume', 1, 'loud'),"
                           " ('vip', 2, 'yes'), ('level', 0, NULL), ('tickets', 0, 2.5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    engine::LogCapture log;
    auto store = KeyValueStore::openFile(file);
    EXPECT_EQ(store->getInt("coins", 250), 250);
    EXPECT_EQ(store->getFloat("volume", 0.5f), 0.5f);
    EXPECT_TRUE(store->getBool("vip", true));
    EXPECT_EQ(store->getInt("level", 1), 1);
    // 2.5 is a number but not a whole one, so the result is the fallback 3 and not a rounded 2 or
    // 3 taken from the row; the log check below tells the two apart.
    EXPECT_EQ(store->getInt("tickets", 3), 3);
    EXPECT_EQ(store->getInt("highscore"), 4303) << "the sound rows read as stored";
    for (const char* key : {"'coins'", "'volume'", "'vip'", "'level'", "'tickets'"})
        EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(key))) << key;
}

}  // namespace
