/*
 * Builds object trees from JSON layouts and checks them by path lookup, screen rectangles and
 * simulated clicks. The first test loads an existing layout file; the others write their own into
 * a temporary data folder, so the exact text being parsed stands beside the expectation. Screen
 * and Localization are shared by the whole process, so tests that set them also return them to
 * their defaults. The two caching tests depend on the order of writes and loads: the file is
 * rewritten between builds, and the text in the built label tells which version was used.
 */
#include <gtest/gtest.h>

#include "data_dir_fixture.h"
#include "engine/l10n/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "ui_fixture.h"

using namespace engine::ui;
using engine::Object;

namespace {

TEST(UiLayout, TestSceneBuildsTitleAndButton) {
    engine::data::setDataDir({});
    // The language is loaded before the layout is built, and a failure stops the test here, since
    // the later checks would only add noise.
    ASSERT_TRUE(engine::Localization::instance().setLanguage("English"));
    engine::Screen::current() = {};
    engine::World world;
    Object* top = loadLayout(world, "data/ui/test_scene.json");
    ASSERT_EQ(world.find("test_scene"), top);
    auto* title = get<Text>(*top, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Lanesplit");
    EXPECT_EQ(title->fontSize, 72);
    // 240 + 800 + 240 = 1280, so the title is centred across the default screen. The Screen reset
    // above makes these numbers hold whatever an earlier test left behind.
    EXPECT_EQ(screenRect(*world.find("test_scene/title")), (Rect{240, 60, 800, 120}));
    int clicks = 0;
    get<Button>(*top, "play")->onClick.add([&] { ++clicks; });
    click(world, "test_scene/play/label");  // a label inside passes the click to its button
    EXPECT_EQ(clicks, 1);
    // The localization instance outlives this test, so its strings are dropped for the tests that
    // follow.
    engine::Localization::instance().clear();
}

TEST(UiLayout, TogglesJoinTheirGroupByPath) {
    TempDataDir data;
    // Both toggles name their group by a path that starts below the layout's root, "group" and not
    // "options/group", the same form the get calls below use. Toggle a covers x 0 to 50 and b 100
    // to 150, so a click on one cannot land on the other.
    data.write("ui/options.json", R"({"name": "options", "components": [{"type": "Canvas"}], "children": [
        {"name": "group", "components": [{"type": "ToggleGroup"}], "children": [
          {"name": "a", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [50, 50]},
           "components": [{"type": "Image"}, {"type": "Toggle", "group": "group", "isOn": true}]},
          {"name": "b", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [100, 0], "size": [50, 50]},
           "components": [{"type": "Image"}, {"type": "Toggle", "group": "group"}]}]}]})");
    engine::World world;
    Object* top = loadLayout(world, "data/ui/options.json");
    auto* a = get<Toggle>(*top, "group/a");
    auto* b = get<Toggle>(*top, "group/b");
    std::vector<bool> aChanges;
    // Added after the build, so a's initial isOn is not recorded, only changes caused by the
    // clicks.
    a->onValueChanged.add([&](bool on) { aChanges.push_back(on); });
    click(world, "options/group/b");
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    click(world, "options/group/b");  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    // One entry only: the first click on b turned a off, and the second, which b ignored, did not
    // notify a again.
    EXPECT_EQ(aChanges, std::vector<bool>{false});
}

// An expanding canvas keeps the whole reference area on screen at any aspect; the blended one
// lets a wide or square screen cut into it.
TEST(UiLayout, ExpandingCanvasKeepsTheReferenceAreaOnScreen) {
    TempDataDir data;
    // The child is as large as the 1280x720 reference area and sits at its top-left corner, so its
    // screen rectangle shows the canvas scale directly.
    data.write("ui/wide.json", R"({"name": "wide", "components": [{"type": "Canvas", "screenMatch": "expand"}],
        "children": [{"name": "corner", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1280, 720]}}]})");
    engine::World world;
    loadLayout(world, "data/ui/wide.json");
    // Expanding takes the smaller of the two ratios. 800x600 gives min(800/1280, 600/720) = 0.625,
    // hence 800x450; 2560x1080 gives min(2, 1.5) = 1.5, hence 1920x1080.
    const struct {
        int w, h;
        Rect corner;
    } cases[] = {{800, 600, {0, 0, 800, 450}}, {1280, 720, {0, 0, 1280, 720}}, {2560, 1080, {0, 0, 1920, 1080}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The tree was built once, before the loop, so the rectangle has to follow the current
        // screen without a reload.
        engine::Screen::current() = {c.w, c.h, 0, 0, c.w, c.h};
        EXPECT_EQ(screenRect(*world.find("wide/corner")), c.corner);
    }
    engine::Screen::current() = {};
}

// A scene reads its layouts as it loads; the build that follows uses that copy, and a file
// changed afterwards is read again, never built from the old copy.
TEST(UiLayout, APreloadedLayoutServesTheNextBuildOnly) {
    TempDataDir data;
    // The text is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    auto layout = [](const char* text) {
        return std::string(R"({"name": "label", "components": [{"type": "Text", "text": ")") + text + R"("}]})";
    };
    data.write("ui/label.json", layout("as loaded"));
    preloadLayouts({"ui/label.json"});
    // The rewrite has to come after the preload and before the first build; otherwise both builds
    // would find the same text and the test would prove nothing.
    data.write("ui/label.json", layout("changed"));
    engine::World world;
    EXPECT_EQ(loadLayout(world, "ui/label.json")->getComponent<Text>()->text, "as loaded");
    EXPECT_EQ(loadLayout(world, "data/ui/label.json")->getComponent<Text>()->text, "changed");
}

// A scene building several screens on one shared layout parses it once; after the scene's build
// the file is read again.
TEST(UiLayout, LayoutsParsedOnceWhileTheScopeLives) {
    TempDataDir data;
    auto layout = [](const char* text) {
        return std::string(R"({"name": "label", "components": [{"type": "Text", "text": ")") + text + R"("}]})";
    };
    data.write("ui/label.json", layout("first"));
    engine::World world;
    {
        // The scope object needs a name: an unnamed temporary would be destroyed at the end of
        // this statement, before the loads it should cover.
        const engine::ui::LayoutsParsedOnce once;
        EXPECT_EQ(loadLayout(world, "ui/label.json")->getComponent<Text>()->text, "first");
        data.write("ui/label.json", layout("second"));
        // The path with the "data/" prefix and the one without it name the same file and must
        // share one parsed copy.
        EXPECT_EQ(loadLayout(world, "data/ui/label.json")->getComponent<Text>()->text, "first");
        // Building a single named element goes through the same copy as building the whole layout.
        EXPECT_EQ(loadLayoutElement(world, "ui/label.json", "label", nullptr)->getComponent<Text>()->text, "first");
    }
    EXPECT_EQ(loadLayout(world, "ui/label.json")->getComponent<Text>()->text, "second");
}

TEST(UiLayout, BadLayoutNamesFileAndElement) {
    TempDataDir data;
    // Leaves the panel object open; the cases that use it add one faulty field and then close the
    // panel, the children list and the root.
    const std::string head = R"({"name": "menu", "components": [{"type": "Canvas"}], "children": [{"name": "panel", )";
    // A message gives the file, the element path, the component type in brackets and the field. An
    // unknown type is located by its index, components[0], and text that is not valid JSON has no
    // element path at all.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {head + R"("components": [{"type": "Sprite"}]}]})",
         "data/ui/bad.json: menu/panel.components[0].type: unknown component type \"Sprite\""},
        {head + R"("components": [{"type": "Text", "fontSize": "big"}]}]})",
         "data/ui/bad.json: menu/panel[Text].fontSize: expected a number"},
        {head + R"("components": [{"type": "Image", "colour": "#fff"}]}]})",
         "data/ui/bad.json: menu/panel[Image].colour: unknown field"},
        {head + R"("components": [{"type": "Text", "alignment": "middle"}]}]})",
         "data/ui/bad.json: menu/panel[Text].alignment: unknown value \"middle\""},
        {head + R"("rect": {"size": [1]}}]})", "data/ui/bad.json: menu/panel.rect.size: expected [x, y]"},
        {head + R"("childs": []}]})", "data/ui/bad.json: menu/panel.childs: unknown field"},
        {R"({"name": "menu", "children": [{"name": "panel"}, )", "data/ui/bad.json: malformed JSON"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        data.write("ui/bad.json", text);
        // A new world for each case, so the lookup after the catch can only find what this load
        // left.
        engine::World world;
        try {
            loadLayout(world, "data/ui/bad.json");
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::data::ContentError& e) {
            // Only the start is compared, so a message may go on with more detail, such as what
            // the parser reports.
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
        }
        EXPECT_EQ(world.find("menu"), nullptr);  // no half-built tree left behind
    }
}

}  // namespace
