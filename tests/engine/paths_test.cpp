#include <gtest/gtest.h>

#include "engine/paths.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

TEST(Paths, FollowXdgAndFallBackUnderHome) {
    test::TempDir dir;
    test::ScopedEnv home("HOME", (dir / "home").string());
    {
        test::ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
        EXPECT_EQ(engine::paths::dataDir(), dir / "data" / "lanesplit");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "lanesplit"));
    }
    {
        test::ScopedEnv relative("XDG_CACHE_HOME", "relative/cache");  // not absolute: ignored
        EXPECT_EQ(engine::paths::cacheDir(), dir / "home" / ".cache" / "lanesplit");
    }
    test::ScopedEnv unsetState("XDG_STATE_HOME", "");
    EXPECT_EQ(engine::paths::stateDir(), dir / "home" / ".local" / "state" / "lanesplit");
    EXPECT_TRUE(std::filesystem::is_directory(engine::paths::stateDir()));
}

}  // namespace
