#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/paths.h"
#include "support/temp_dir.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, FollowXdgAndFallBackUnderHome) {
    test::TempDir dir;
    ScopedEnv home("HOME", (dir / "home").string());
    {
        ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
        EXPECT_EQ(engine::paths::dataDir(), dir / "data" / "lanesplit");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "lanesplit"));
    }
    {
        ScopedEnv relative("XDG_CACHE_HOME", "relative/cache");  // not absolute: ignored
        EXPECT_EQ(engine::paths::cacheDir(), dir / "home" / ".cache" / "lanesplit");
    }
    ScopedEnv unsetState("XDG_STATE_HOME", "");
    EXPECT_EQ(engine::paths::stateDir(), dir / "home" / ".local" / "state" / "lanesplit");
    EXPECT_TRUE(std::filesystem::is_directory(engine::paths::stateDir()));
}

}  // namespace
