// The start loads only what its first frame needs: the network, the keyring, TLS, fonts and
// image codecs are opened when something first uses them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

TEST(LeanStart, AHeadlessFrameOpensNoNetworkKeyringTlsFontOrImageLibrary) {
    test::TempDir dir;
    // The dynamic loader names every library it opens.
    const test::GameOutcome o =
        test::runGame({"--headless", "--frames", "1", "--profile", (dir / "profile.db").string()}, {"LD_DEBUG=files"});
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_NE(o.output.find("file=libSDL2-2.0"), std::string::npos) << "no loader trace:\n" << o.output;
    std::istringstream lines(o.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("file=") == std::string::npos) continue;
        for (const char* library : {"libcurl", "libsecret", "libssl", "libgnutls", "libSDL2_ttf", "libSDL2_image"})
            EXPECT_EQ(line.find(library), std::string::npos) << library << " opened at the start: " << line;
    }
}

}  // namespace
