// The release build that scripts/play makes has none of the developer tools: configured as the
// script configures it, no source of the debug console, its options, the screen capture or the
// rider test scenes is compiled, and Dear ImGui is not linked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(ReleaseBuild, TheReleaseBuildOfThePlayScriptHasNoDebugConsole) {
    const fs::path source = fs::path(LANESPLIT_DATA_DIR).parent_path();
    // The build type and settings the play script gives its build.
    const std::string play = read(source / "scripts" / "play");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(play, m, std::regex(R"(scripts/build" "\$root/build-release" ([^>\n]*?)\s*>)")))
        << "scripts/play no longer builds build-release";
    std::string args = m[1];
    args = std::regex_replace(args, std::regex(R"(^(\S+))"), "-DCMAKE_BUILD_TYPE=$1");

    test::TempDir dir;
    const std::string configure = "cmake -S '" + source.string() + "' -B '" + (dir / "build").string() + "' -G Ninja " +
                                  args + " > '" + (dir / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(configure.c_str()), 0) << read(dir / "log");

    const auto commands = nlohmann::json::parse(std::ifstream(dir / "build" / "compile_commands.json"));
    bool game = false;
    for (const auto& c : commands) {
        const std::string file = c["file"];
        game |= file.ends_with("src/core/data_controller.cpp");
        EXPECT_EQ(file.find("/debug/"), std::string::npos) << file;
        EXPECT_EQ(file.find("imgui"), std::string::npos) << file;
    }
    EXPECT_TRUE(game) << "the game itself is built";
    EXPECT_EQ(read(dir / "build" / "build.ninja").find("imgui"), std::string::npos);
    EXPECT_NE(read(dir / "build" / "CMakeCache.txt").find("LANESPLIT_DEBUG_TOOLS:BOOL=OFF"), std::string::npos);
}

}  // namespace
