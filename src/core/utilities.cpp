/*
 * Implements stateless helpers that the rest of the game calls directly, mostly thin layers over
 * libcrypto, zlib and the platform. Failures come back as an empty or missing value rather than an
 * exception in the hashing, gzip and machine id code, so callers have to check the result. The
 * device quality and language helpers work in two steps, first gathering facts about the machine
 * and then mapping them to a level or code.
 */
#include "core/utilities.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

#include <zlib.h>

#include "core/game_clock.h"
#include "core/x_debug.h"
#include "engine/core/crypto_library.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/platform/platform.h"

// Hashes the bytes of the text as they are, without converting the encoding, by handing them to
// the overload below.
std::string Utilities::md5(std::string_view strToEncrypt) {
    return md5(std::span(reinterpret_cast<const std::uint8_t*>(strToEncrypt.data()), strToEncrypt.size()));
}

// Returns lower-case hex, 32 characters for the 16 digest bytes, or an empty string when libcrypto
// is missing or a step fails.
std::string Utilities::md5(std::span<const std::uint8_t> bytes) {
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    if (!crypto) {
        xDebug::LogError("md5: no libcrypto");
        return {};
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // The context is freed on every return path below.
    const std::unique_ptr<EVP_MD_CTX, decltype(crypto->md_ctx_free)> ctx(crypto->md_ctx_new(), crypto->md_ctx_free);
    // The EVP calls return 1 on success. The chain stops at the first failure, so no step runs on
    // a context that wasn't set up.
    if (!ctx || crypto->digestInit_ex(ctx.get(), crypto->md5(), nullptr) != 1 ||
        crypto->digestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        crypto->digestFinal_ex(ctx.get(), digest.data(), &size) != 1) {
        xDebug::LogError("md5: digest failed");
        return {};
    }
    std::string hex;
    hex.reserve(static_cast<std::size_t>(size) * 2);
    static constexpr char digits[] = "0123456789abcdef";
    // The high half of each byte comes first: 0xA7 gives 'a', then '7'.
    for (unsigned i = 0; i < size; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

// Compresses in one call. Even empty input produces a gzip header and trailer, so an empty result
// means failure.
Bytes Utilities::GZipCompress(std::span<const std::uint8_t> raw) {
    z_stream zs{};
    // 15 + 16: a gzip wrapper rather than zlib's.
    if (deflateInit2(&zs, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size, which lets a single deflate call with Z_FINISH
    // complete. That's why anything but Z_STREAM_END counts as an error below.
    Bytes out(deflateBound(&zs, static_cast<uLong>(raw.size())) + 32);
    zs.next_in = const_cast<Bytef*>(raw.data());
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        xDebug::LogError("gzip: compression failed");
        return {};
    }
    return out;
}

Utilities::GzipResult Utilities::GZipDecompress(std::span<const std::uint8_t> gzip) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib accept only the gzip format.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return {std::nullopt, "inflateInit failed"};
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&zs, inflateEnd);
    zs.next_in = const_cast<Bytef*>(gzip.data());
    zs.avail_in = static_cast<uInt>(gzip.size());
    Bytes out;
    std::array<std::uint8_t, 4096> block{};
    int rc = Z_OK;
    // Input is set once and zlib advances through it, while each round refills the same 4096-byte
    // block. If the input runs out before the end marker, a call can make no progress and returns
    // Z_BUF_ERROR, which is how truncation is noticed.
    while (rc != Z_STREAM_END) {
        zs.next_out = block.data();
        zs.avail_out = block.size();
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            const std::string error =
                rc == Z_BUF_ERROR ? "truncated gzip stream" : (zs.msg ? zs.msg : "corrupt gzip stream");
            return {std::nullopt, error};
        }
        const std::size_t produced = block.size() - zs.avail_out;
        // Checked before appending, so out never grows past the cap. With the default of 67108864
        // bytes, output of exactly that size passes and one byte more fails.
        if (out.size() + produced > gzipMaxOutputBytes) return {std::nullopt, "gzip output above the cap"};
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    return {std::move(out), {}};
}

int Utilities::currentTimestamp() {
    // Rounds down to whole seconds before narrowing to 32 bits, so 12.9 seconds becomes 12.
    return unixSeconds32(std::chrono::floor<std::chrono::seconds>(game_clock::trustedUtcNow()));
}
int Utilities::realTimeStamp() { return currentTimestamp(); }

std::string Utilities::uniqueID() {
    const auto bytes = engine::secureRandomBytes(4);
    char buf[16];
    // Four bytes become eight hex digits, with leading zeros kept: 0, 15, 160, 255 gives
    // "000fa0ff". at() throws if fewer than four bytes arrive.
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", bytes.at(0), bytes.at(1), bytes.at(2), bytes.at(3));
    return buf;
}

std::string Utilities::UUID() {
    // The desktop's counterpart of the device id: the machine id.
    if (std::FILE* f = std::fopen("/etc/machine-id", "r")) {
        // Reads at most 63 characters of the first line. fgets keeps the newline, which the
        // trimming below removes.
        char buf[64] = {};
        const bool ok = std::fgets(buf, sizeof buf, f) != nullptr;
        std::fclose(f);
        std::string id = ok ? buf : "";
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (!id.empty()) return id;
    }
    xDebug::LogError("UUID: no machine id");
    return {};
}

ControlMode Utilities::defaultControlMode() {
    return engine::Platform::current().device.keyboardKind() == engine::KeyboardKind::None ? ControlMode::GYRO
                                                                                           : ControlMode::JOYSTICK;
}

// Adds up to eight points and maps them to a level: 0 to 3 points give 0, 4 or 5 give 1, 6 or 7
// give 2, and all eight give 3. For example, 4 processors, shader level 35, 200 MB graphics
// memory, 2048 MB system memory and a 1920 screen score 7, which is level 2.
int Utilities::calculateDeviceQualityLevel(const DeviceSpecs& d) {
    int s = 0;
    s += d.processorCount > 3;
    s += d.shaderLevel >= 30;
    s += d.graphicsMemoryMB >= 220;
    // Memory, shader and screen thresholds stack, so a high value earns two points. This limit is
    // exclusive: exactly 512 MB earns none.
    s += d.systemMemoryMB > 512;
    s += d.systemMemoryMB > 1024;
    s += d.shaderLevel >= 35;
    s += d.screenWidth >= 1280;
    if (d.screenWidth >= 1920) ++s;
    if (s > 7) return 3;
    if (s > 5) return 2;
    if (s > 3) return 1;
    return 0;
}

DeviceSpecs Utilities::deviceSpecs() {
    const auto& device = engine::Platform::current().device;
    DeviceSpecs d;
    d.processorCount = device.processorCount();
    d.systemMemoryMB = device.systemMemoryMB();
    d.graphicsMemoryMB = device.graphicsMemoryMB();
    // The software renderer runs every shader level; the window opens at full HD.
    d.shaderLevel = 35;
    d.screenWidth = 1920;
    return d;
}

// The fixed shader level and screen width already bring four points, so this overload returns 1 to
// 3.
int Utilities::calculateDeviceQualityLevel() { return calculateDeviceQualityLevel(deviceSpecs()); }

// The list follows the order of SystemLanguage. Values past its 40 entries, namely
// ChineseSimplified, ChineseTraditional and Unknown, give "EN".
std::string Utilities::Get2LetterISOCode(SystemLanguage language) {
    static constexpr std::array<std::string_view, 40> codes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
                                                            "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                                            "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                                            "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
    const auto n = static_cast<std::size_t>(language);
    return n < codes.size() ? std::string(codes[n]) : "EN";
}

SystemLanguage Utilities::systemLanguage() {
    struct Entry {
        std::string_view iso;
        SystemLanguage language;
    };
    static constexpr std::array<Entry, 40> table{{
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    }};
    const char* lang = std::getenv("LANG");
    // Takes the language part of a locale: "tr_TR.UTF-8" gives "tr". An unset LANG, or one such as
    // "C", matches no entry and ends as Unknown.
    const std::string_view prefix = lang ? std::string_view(lang).substr(0, 2) : "";
    for (const auto& e : table)
        if (e.iso == prefix) return e.language;
    return SystemLanguage::Unknown;
}

// The codes aren't always the ones looked up in LANG: "he_IL" is found as Hebrew and returned as
// "IW".
std::string Utilities::Get2LetterISOCodeFromSystemLanguage() { return Get2LetterISOCode(systemLanguage()); }

std::string Utilities::ucFirst(std::string_view s) {
    std::string out(s);
    // Changes only the first byte, so "rider" becomes "Rider". The cast to unsigned char is needed
    // because toupper is undefined for other negative values.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

engine::Object* Utilities::AddChild(engine::Object* parent, std::string_view templatePath) {
    engine::Object* child = engine::Resources::instantiate(templatePath, parent);
    // The reset is relative to the parent, so without one the template's own scale and position
    // stay. A null child is passed back to the caller.
    if (child && parent) {
        child->transform.localScale = {1, 1, 1};
        child->transform.localPosition = {0, 0, 0};
    }
    return child;
}
