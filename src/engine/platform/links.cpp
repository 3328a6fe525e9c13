#include "engine/platform/links.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
bool isWebAddress(std::string_view url) {
    const bool scheme = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(),
                                    [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
    return scheme && clean && url.find("://") + 3 < url.size();
}
}  // namespace

bool Links::open(std::string_view url) {
    if (!isWebAddress(url)) {
        spdlog::error("links: refused to open '{}': not an http(s) address", url);
        return false;
    }
    spdlog::info("links: opening {}", url);
    opened_.emplace_back(url);
    return true;
}

}  // namespace engine
