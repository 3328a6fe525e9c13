// The log file: rotates instead of growing without end, and only the user may read it.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "engine/log/log.h"
#include "support/temp_dir.h"

namespace {

TEST(LogFile, RotatesAFewFilesOfAFewMegabytesAndStaysPrivate) {
    const auto previous = spdlog::default_logger();
    test::TempDir dir;
    const auto file = dir / "lanesplit.log";
    engine::initLogging(file, false);
    const std::string line(1000, 'x');
    for (int i = 0; i < 20'000; ++i) spdlog::info("{}", line);  // about 20 MB
    engine::flushLog();
    spdlog::set_default_logger(previous);

    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        total += entry.file_size();
        struct stat st {};
        ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777u, 0600u) << entry.path();
    }
    EXPECT_LE(files, 4);
    EXPECT_LT(total, 20u << 20) << "older lines were dropped";
    EXPECT_TRUE(std::filesystem::exists(dir / "lanesplit.1.log"));
}

}  // namespace
