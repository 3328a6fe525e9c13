#pragma once
// Shared stateless helpers: hashing, gzip, time stamps, device queries, language codes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"
#include "core/picture.h"

namespace engine {
class Behaviour;
class Object;
}  // namespace engine

using Bytes = std::vector<std::uint8_t>;

// What the quality estimate looks at.
struct DeviceSpecs {
    int processorCount = 0;
    int shaderLevel = 0;
    int graphicsMemoryMB = 0;
    int systemMemoryMB = 0;
    int screenWidth = 0;
};

// The platform's system-language numbers, in the platform's order.
enum class SystemLanguage : int {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

struct Utilities {
    static std::string md5(std::string_view strToEncrypt);
    static std::string md5(std::span<const std::uint8_t> bytes);

    static Bytes GZipCompress(std::span<const std::uint8_t> raw);
    struct GzipResult {
        std::optional<Bytes> bytes;  // nothing on any failure
        std::string error;
    };
    // Corrupt, truncated or over-large input fails whole; nothing partial is returned.
    static GzipResult GZipDecompress(std::span<const std::uint8_t> gzip);
    static inline std::size_t gzipMaxOutputBytes = 64u << 20;

    static int currentTimestamp();
    static int realTimeStamp();
    static std::string uniqueID();
    static std::string UUID();

    static ControlMode defaultControlMode();
    static int calculateDeviceQualityLevel();
    static int calculateDeviceQualityLevel(const DeviceSpecs& device);
    static DeviceSpecs deviceSpecs();

    static std::string Get2LetterISOCodeFromSystemLanguage();
    static std::string Get2LetterISOCode(SystemLanguage language);
    static SystemLanguage systemLanguage();

    static std::string ucFirst(std::string_view s);

    // Instantiates a template under a parent with scale 1 and position 0.
    static engine::Object* AddChild(engine::Object* parent, std::string_view templatePath);

    // Downloads a picture every call (no cache); the result is nothing on any failure.
    using LoadImageResultDelegate = std::function<void(std::optional<Picture>)>;
    static void loadImageWithCache(const std::string& url, engine::Behaviour* runner,
                                   LoadImageResultDelegate resultDelegate);
    static inline std::size_t maxPictureBytes = 4u << 20;
    // https only; http is allowed for the loopback test server.
    static bool isAllowedPictureUrl(std::string_view url);
    static std::optional<Picture> decodePicture(std::span<const std::uint8_t> bytes);
};
