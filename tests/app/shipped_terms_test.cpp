// The shipped files are part of the install: missing or malformed, the start stops naming them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>

#include "support/temp_dir.h"

namespace {

struct Outcome {
    // Stays -1 when the command did not exit normally, which no exit status (0 to 255) can be
    // mistaken for.
    int code = -1;
    std::string output;
};

// Runs the built game through the shell for two headless frames, with data, state and profile all
// placed inside dir. The caller must have filled dir/data first.
Outcome start(const test::TempDir& dir) {
    const std::string command = "LANESPLIT_DATA='" + (dir / "data").string() + "' XDG_STATE_HOME='" +
                                (dir / "state").string() +
                                "' '" LANESPLIT_BINARY_DIR "/lanesplit' --headless --frames 2 --profile '" +
                                (dir / "profile.db").string() + "' 2>&1";
    Outcome o;
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::array<char, 4096> buf{};
    // Output is drained to its end before pclose waits for the process; a child blocked on a full
    // pipe would otherwise never finish.
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0;) o.output.append(buf.data(), n);
    // release() hands the pipe over, so the deleter does not close it a second time and the status
    // is kept.
    const int status = pclose(pipe.release());
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

TEST(ShippedTerms, AMissingOrMalformedTermsFileStopsTheStartNamingIt) {
    const struct {
        const char* name;
        const char* text;  // nullptr = the file is removed
    } cases[] = {{"missing", nullptr}, {"malformed", R"({"Play": "Play",,})"}, {"not terms", "[1, 2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // Each case damages its own fresh copy, so exactly one file is wrong and the shipped
        // folder stays as it was.
        std::filesystem::copy(LANESPLIT_DATA_DIR, dir / "data", std::filesystem::copy_options::recursive);
        const auto terms = dir / "data" / "l10n" / "English.json";
        if (c.text)
            std::ofstream(terms) << c.text;
        else
            std::filesystem::remove(terms);
        const Outcome o = start(dir);
        EXPECT_NE(o.code, 0) << o.output;
        EXPECT_NE(o.output.find("English.json"), std::string::npos) << o.output;
    }
}

// A number past a double's range once escaped the loader as an exception nobody caught.
TEST(ShippedFiles, ANumberPastADoublesRangeStopsTheStartNamingTheFile) {
    // A double ends near 1.8e308, so both numbers overflow: one positive and alone, one negative
    // inside an object.
    const struct {
        const char* file;
        const char* text;
    } cases[] = {{"sounds.json", "7e599"}, {"levels/city.json", R"({"level": "City", "roadMaterial": -1e999})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir dir;
        std::filesystem::copy(LANESPLIT_DATA_DIR, dir / "data", std::filesystem::copy_options::recursive);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game starts.
        std::ofstream(dir / "data" / c.file) << c.text;
        const Outcome o = start(dir);
        // Exactly 1, since an uncaught exception aborts the process and yields another value.
        EXPECT_EQ(o.code, 1) << o.output;
        EXPECT_NE(o.output.find("broken install: data/" + std::string(c.file) + ": malformed JSON"), std::string::npos)
            << o.output;
    }
}

}  // namespace
