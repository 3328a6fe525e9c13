/*
 * Checks the stateless helpers: hashing, gzip, date texts, language codes, device levels, picture
 * addresses, object search and small container tools. Most tests compare results with fixed
 * expected values. The gzip output cap is the one shared setting changed here, and its test
 * restores it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/date_text.h"
#include "core/extensions.h"
#include "core/utilities.h"
#include "engine/core/world.h"

namespace {

// Copies the characters without a terminating zero, so the hash and gzip input is exactly the
// text.
Bytes bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Utilities, Md5MatchesTheReferenceVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // Both overloads must agree on the same text. The last input has 80 characters, more than one
    // 64-byte MD5 block. The temporary Bytes lives until the end of the whole expression, so the
    // span stays valid during the call.
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(Utilities::md5(text), digest) << text;
        EXPECT_EQ(Utilities::md5(std::span<const std::uint8_t>(bytesOf(text))), digest) << text;
    }
    // "DUID100" style ids always give 32 digits, leading zeros kept.
    EXPECT_EQ(Utilities::md5("DUID123").size(), 32u);
}

TEST(Utilities, GzipRoundTripsAndDecodesAKnownStream) {
    const Bytes raw = bytesOf(std::string(10000, 'x') + "lanesplit");
    const Bytes packed = Utilities::GZipCompress(raw);
    // A gzip stream has a 10-byte header and an 8-byte trailer, so nothing valid is shorter than
    // 18 bytes. The two bytes checked next are the gzip signature.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    const auto back = Utilities::GZipDecompress(packed);
    ASSERT_TRUE(back.bytes) << back.error;
    EXPECT_EQ(*back.bytes, raw);

    // `printf hello | gzip -n`
    const Bytes hello{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0x48, 0xcd,
                      0xc9, 0xc9, 0x07, 0x00, 0x86, 0xa6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00};
    // A stream from another tool shows that the reader follows the format and does not merely
    // understand its own writer.
    const auto text = Utilities::GZipDecompress(hello);
    ASSERT_TRUE(text.bytes) << text.error;
    EXPECT_EQ(std::string(text.bytes->begin(), text.bytes->end()), "hello");
}

TEST(Utilities, GzipRefusesCorruptTruncatedAndOversizedInput) {
    const Bytes packed = Utilities::GZipCompress(bytesOf(std::string(100000, 'y')));
    Bytes corrupt = packed;
    // Byte 12 lies past the 10-byte header, so the damage hits the compressed data and not the
    // signature.
    corrupt[12] ^= 0xff;
    const Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    for (const Bytes& bad : {corrupt, truncated, bytesOf("not gzip at all"), Bytes{}}) {
        const auto r = Utilities::GZipDecompress(bad);
        EXPECT_FALSE(r.bytes);
        EXPECT_FALSE(r.error.empty());
    }
    // The cap is static and applies to later tests too, so the old value is put back below. The
    // stream unpacks to 100000 bytes, twice the lowered cap, and must give no bytes at all rather
    // than the first half.
    const auto saved = Utilities::gzipMaxOutputBytes;
    Utilities::gzipMaxOutputBytes = 50000;
    EXPECT_FALSE(Utilities::GZipDecompress(packed).bytes) << "a bomb stops at the cap";
    Utilities::gzipMaxOutputBytes = saved;
}

TEST(Utilities, TimeStampsAndDateTexts) {
    using namespace std::chrono;
    EXPECT_EQ(unixSeconds32(sys_seconds{seconds{0}}), 0);
    EXPECT_EQ(unixSeconds32(sys_days{1969y / December / 31} + hours{23} + minutes{59} + seconds{59}), -1);
    EXPECT_EQ(unixSeconds32(sys_days{2024y / March / 16}), 1710547200);
    // This moment is 2147483648 seconds after the epoch, one more than a 32-bit int can hold, so
    // it wraps round to the lowest value.
    EXPECT_EQ(unixSeconds32(sys_days{2038y / January / 19} + hours{3} + minutes{14} + seconds{8}),
              std::numeric_limits<int>::min())
        << "truncated to 32 bits";

    EXPECT_EQ(isoUtcText(sys_days{1970y / January / 1}), "1970-01-01T00:00:00Z");
    // Trailing zeros of the fraction are dropped: 250 ms is written as .25, and a whole second, as
    // above, has no fraction. The next case has 1234567800 ns, which gives 1.2345678 seconds with
    // seven digits.
    EXPECT_EQ(isoUtcText(sys_days{2024y / March / 15} + hours{23} + minutes{59} + seconds{59} + milliseconds{250}),
              "2024-03-15T23:59:59.25Z");
    EXPECT_EQ(isoUtcText(sys_days{2024y / March / 15} + nanoseconds{1234567800}), "2024-03-15T00:00:01.2345678Z");
    EXPECT_EQ(parseIsoUtc("2024-03-15T23:59:59.25Z"),
              sys_days{2024y / March / 15} + hours{23} + minutes{59} + seconds{59} + milliseconds{250});

    // The month comes before the day, and the short form leaves out the time.
    EXPECT_EQ(shortDateText(makeDate(2024, 1, 2, 23, 59, 0)), "01/02/2024");
    EXPECT_EQ(generalDateText(makeDate(2024, 1, 2, 7, 5, 9)), "01/02/2024 07:05:09");
    EXPECT_EQ(parseDateText("12/31/2023 23:59:59"), makeDate(2023, 12, 31, 23, 59, 59));
    EXPECT_EQ(parseDateText("02/29/2024"), makeDate(2024, 2, 29));
    // In turn: empty text, another format, a day that February lacks, month 13, hour 25, and a
    // valid date with a character left over.
    for (const char* bad : {"", "2024-03-15", "02/30/2023", "13/01/2024", "01/01/2024 25:00:00", "01/01/2024x"})
        EXPECT_FALSE(parseDateText(bad)) << bad;
    EXPECT_GT(Utilities::currentTimestamp(), 1700000000);
}

TEST(Utilities, SmallHelpers) {
    EXPECT_EQ(Utilities::ucFirst(""), "");
    EXPECT_EQ(Utilities::ucFirst("a"), "A");
    EXPECT_EQ(Utilities::ucFirst("abc"), "Abc");
    EXPECT_EQ(Utilities::ucFirst("ABC"), "ABC");
    EXPECT_EQ(Utilities::uniqueID().size(), 8u);

    // These codes do not match a current ISO table: Hebrew and Indonesian use the older IW and IN,
    // and Belarusian gives BY. Simplified Chinese and Unknown both end in EN.
    const std::pair<SystemLanguage, const char*> codes[] = {{SystemLanguage::Afrikaans, "AF"},
                                                            {SystemLanguage::Belarusian, "BY"},
                                                            {SystemLanguage::Hebrew, "IW"},
                                                            {SystemLanguage::Indonesian, "IN"},
                                                            {SystemLanguage::SerboCroatian, "SH"},
                                                            {SystemLanguage::Vietnamese, "VI"},
                                                            {SystemLanguage::ChineseSimplified, "EN"},
                                                            {SystemLanguage::Unknown, "EN"}};
    for (const auto& [language, code] : codes) EXPECT_EQ(Utilities::Get2LetterISOCode(language), code);

    DeviceSpecs device{4, 30, 256, 2048, 1080};
    EXPECT_EQ(Utilities::calculateDeviceQualityLevel(device), 1);
    // Changing only the shader level and the screen width lifts the same device from level 1 to
    // level 3.
    device.shaderLevel = 35;
    device.screenWidth = 1920;
    EXPECT_EQ(Utilities::calculateDeviceQualityLevel(device), 3);
    EXPECT_EQ(Utilities::calculateDeviceQualityLevel(DeviceSpecs{}), 0);
}

TEST(Utilities, PictureAddressesAreHttpsOrLoopback) {
    for (const char* ok : {"https://cdn.example.com/a.png", "http://127.0.0.1:8080/a.png", "http://localhost/a.png"})
        EXPECT_TRUE(Utilities::isAllowedPictureUrl(ok)) << ok;
    for (const char* no :
         {"http://example.com/a.png", "file:///etc/passwd", "ftp://x/a.png", "http://127.0.0.1.evil.com/a", ""})
        EXPECT_FALSE(Utilities::isAllowedPictureUrl(no)) << no;
    bool called = false;
    // For a refused address the callback runs before the call returns and gets an empty picture,
    // which is why `called` can be checked straight away.
    Utilities::loadImageWithCache("http://example.com/a.png", nullptr, [&](const std::optional<Picture>& p) {
        called = true;
        EXPECT_FALSE(p);
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(Utilities::decodePicture(bytesOf("GIF? no, garbage")));
}

TEST(Extensions, SearchNextAndShuffle) {
    engine::World world;
    auto* root = world.createObject("Garage");
    auto* rows = root->createChild("rows");
    rows->createChild("BuyButton");
    // The search ignores case, accepts a part of the name, tests the starting object itself and
    // goes down more than one level: "gar" finds the root and "buybutton" its grandchild.
    EXPECT_EQ(Extensions::Search(root, "gar"), root);
    EXPECT_EQ(Extensions::Search(root, "buybutton")->name, "BuyButton");
    EXPECT_EQ(Extensions::Search(root, "nothing"), nullptr);

    using namespace std::chrono;
    const GameDate monday = makeDate(2024, 3, 11, 8, 30);
    // The same weekday means a full week later, never the day itself: Monday the 11th gives the
    // 18th. Wednesday is 2 days on and Sunday 6, and the time of day is kept.
    EXPECT_EQ(Extensions::Next(monday, Monday), makeDate(2024, 3, 18, 8, 30));
    EXPECT_EQ(Extensions::Next(monday, Wednesday), makeDate(2024, 3, 13, 8, 30));
    EXPECT_EQ(Extensions::Next(monday, Sunday), makeDate(2024, 3, 17, 8, 30));

    std::vector<int> none, one{7}, many{1, 2, 3, 4, 5, 6};
    Extensions::Shuffle(none);
    Extensions::Shuffle(one);
    Extensions::Shuffle(many);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    // The order after a shuffle is not predictable, so the list is sorted to check that no element
    // was lost or doubled.
    std::ranges::sort(many);
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    const auto dict = Extensions::dictionaryFromJson(R"({"coins":"500","type":"PUSH"})");
    EXPECT_EQ(dict.at("type"), "PUSH");
    // JSON that is an array and not an object gives an empty dictionary.
    EXPECT_TRUE(Extensions::dictionaryFromJson("[1,2]").empty());
}

}  // namespace
