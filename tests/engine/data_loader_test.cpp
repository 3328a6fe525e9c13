/*
 * Checks how content files are found, read field by field and reported when wrong. loadJson turns
 * a name into parsed JSON, and a Record wraps a part of that JSON together with its file and path,
 * so that a failing read can say where it happened. Problems arrive as ContentError, whose exact
 * text is compared through errorOf.
 */
#include <gtest/gtest.h>

#include "data_dir_fixture.h"
#include "engine/data/content.h"

using engine::data::ContentError;
using engine::data::Record;

namespace {

// Runs fn and returns its ContentError text, or a marker when it throws nothing. Exceptions of
// other types pass through and fail the test.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(DataLoader, FieldErrorsNameFileEntryAndField) {
    // Three empty entries come first so that the faulty one has index 3; a path that left out or
    // miscounted the index would not match.
    const auto bikes = nlohmann::json::parse(
        R"({"bikes": [{}, {}, {}, {"price": 5, "name": 3, "speed": 1.5, "colur": 1, "seats": 18446744073709551615}]})");
    struct Case {
        std::function<void(Record&)> read;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](Record& r) { r.req<int>("cost"); }, "data/bikes.json: bikes[3].cost: missing"},
        {[](Record& r) { r.req<int>("price", 10, 100); }, "data/bikes.json: bikes[3].price: out of range"},
        {[](Record& r) { r.opt<std::string>("name", ""); },
         "data/bikes.json: bikes[3].name: expected a string, got number"},
        {[](Record& r) { r.req<int>("speed"); }, "data/bikes.json: bikes[3].speed: expected an integer, got number"},
        // 2^64 - 1 must not wrap round to -1
        {[](Record& r) { r.req<int>("seats", -5, 5); }, "data/bikes.json: bikes[3].seats: out of range"},
        {[](Record& r) { r.req<long long>("seats"); }, "data/bikes.json: bikes[3].seats: out of range"},
        {[](Record& r) {
             // With these three fields accounted for, colur and seats remain unread. The message
             // names colur, which comes first in the JSON library's sorted keys.
             r.req<int>("price");
             r.skip("name");
             r.skip("speed");
             r.done();
         },
         "data/bikes.json: bikes[3].colur: unknown field"},
    };
    for (const auto& c : cases) {
        // A Record remembers which fields were read, so each case gets new ones and can't be
        // affected by the case before.
        Record top(bikes, "data/bikes.json", "");
        Record entry = top.at("bikes", 3);
        EXPECT_EQ(errorOf([&] { c.read(entry); }), c.message);
    }
}

TEST(DataLoader, OptionalFieldsFallBackAndColoursParse) {
    const auto j = nlohmann::json::parse(R"({"tint": "#ff000080", "size": [2, 3]})");
    Record r(j, "data/x.json", "x");
    EXPECT_EQ(r.opt<int>("missing", 7), 7);
    const auto tint = r.req<glm::vec4>("tint");
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(r.req<glm::vec2>("size"), glm::vec2(2, 3));
    // Asking for an optional field that is absent leaves nothing behind for done() to complain
    // about.
    EXPECT_NO_THROW(r.done());
}

TEST(DataLoader, FilesResolveInTheDataFolderAndReportTheirProblems) {
    TempDataDir data;
    data.write("bikes.json", R"({"bikes": []})");
    // The data/ prefix is optional: both spellings reach the same file.
    EXPECT_TRUE(engine::data::loadJson("data/bikes.json").contains("bikes"));
    EXPECT_TRUE(engine::data::loadJson("bikes.json").contains("bikes"));
    EXPECT_EQ(errorOf([] { engine::data::loadJson("data/none.json"); }), "data/none.json: missing");
    // The first text is cut short. The second is well-formed, but its number is too large for a
    // double, which the JSON library reports as a different exception; both must come out as
    // malformed JSON with the file's name.
    for (const char* broken : {R"({"bikes": [)", R"({"bikes": [{"price": 76e539}]})"}) {
        data.write("broken.json", broken);
        EXPECT_NE(errorOf([] { engine::data::loadJson("data/broken.json"); }).find("data/broken.json: malformed JSON"),
                  std::string::npos)
            << broken;
    }
    // Names never reach outside the data folder.
    data.write("../outside.json", "{}");
    // The file does exist, one level above the folder, so the refusal rests on the name and not on
    // a missing file.
    EXPECT_NE(errorOf([] { engine::data::loadJson("data/../outside.json"); }).find("not a path inside"),
              std::string::npos);
}

}  // namespace

TEST(DataLoader, APrefetchedFileLoadsAsItWouldHaveAndOnlyOnce) {
    TempDataDir data;
    data.write("good.json", R"({"n": 1})");
    data.write("bad.json", R"({"n": )");
    // One file for each outcome: loads, malformed, missing, and a name outside the folder. The
    // errors of plain loads are collected first, as the standard the prefetched loads must match.
    const std::vector<std::string> files{"good.json", "data/bad.json", "gone.json", "../outside.json"};
    std::vector<std::string> direct;
    direct.reserve(files.size());
    for (const auto& f : files) direct.push_back(errorOf([&] { engine::data::loadJson(f); }));
    // This call stands outside errorOf, so it must not throw for the bad files; their errors wait
    // for the loadJson that asks for them.
    engine::data::prefetchJson(files, 2);
    data.write("good.json", R"({"n": 2})");  // may land before or after the parse ahead
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(errorOf([&] { engine::data::loadJson(files[i]); }), direct[i]) << files[i];
    // The loop's load used up the prefetched result. Had it stayed cached, this could still give
    // 1.
    EXPECT_EQ(engine::data::loadJson("good.json")["n"], 2) << "a later load reads the file anew";
}
