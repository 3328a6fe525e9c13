/*
 * Checks term lookup and language switching against small language files written to a temporary
 * data folder. Each test starts in English and clears the shared localization afterwards.
 */
#include <gtest/gtest.h>

#include "data_dir_fixture.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/log/log.h"
#include "engine/ui/graphics.h"

using engine::Localization;

namespace {

struct L10n : ::testing::Test {
    TempDataDir data;
    Localization& l10n = Localization::instance();
    void SetUp() override {
        data.write("l10n/English.json", R"({"Play": "Play", "Garage": "Garage"})");
        // German lacks "Garage" so that a term missing from just one language can be tested.
        data.write("l10n/German.json", R"({"Play": "Spielen"})");
        ASSERT_TRUE(l10n.setLanguage("English"));
    }
    // The localization is a single shared instance that would otherwise keep this language for
    // later tests.
    void TearDown() override { l10n.clear(); }
};

std::size_t occurrences(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST_F(L10n, MissingTermShowsTheTermAndLogsOnce) {
    engine::LogCapture log;
    EXPECT_EQ(l10n.get("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(l10n.get("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(occurrences(log.text(), "NoSuchTerm"), 1u);
    EXPECT_EQ(l10n.get("Garage"), "Garage");
}

TEST_F(L10n, TextWithATermFollowsTheLanguage) {
    engine::World world;
    auto& text = world.createObject("label")->addComponent<engine::ui::Text>();
    text.localize("Play");
    EXPECT_EQ(text.text, "Play");
    ASSERT_TRUE(l10n.setLanguage("German"));
    // The label was not touched after the switch; setLanguage alone renewed its text.
    EXPECT_EQ(text.text, "Spielen");
    EXPECT_EQ(l10n.get("Garage"), "Garage");  // absent in German: the term
}

TEST_F(L10n, UnknownOrUnsafeLanguageKeepsTheCurrentOne) {
    // "../l10n/German" leads back to a file that exists, so it has to be refused for its form and
    // not because nothing was found.
    for (const std::string bad : {"Klingon", "../l10n/German", "/etc/passwd", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(l10n.setLanguage(bad));
        EXPECT_EQ(l10n.language(), "English");
    }
}

// A broken file throws instead of returning false, and the language loaded before stays in use.
TEST_F(L10n, MalformedLanguageFileNamesTheFile) {
    data.write("l10n/French.json", R"({"Play": 3})");
    try {
        l10n.setLanguage("French");
        FAIL() << "no error";
    } catch (const engine::data::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("data/l10n/French.json: Play"), std::string::npos) << e.what();
    }
    EXPECT_EQ(l10n.language(), "English");
}

}  // namespace
