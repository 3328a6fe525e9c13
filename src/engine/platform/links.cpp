/*
 * Records and logs addresses that refusedUrl() gives no reason to refuse.
 */
#include "engine/platform/links.h"

#include <spdlog/spdlog.h>

#include "engine/net/url_check.h"

namespace engine {

bool Links::open(std::string_view url) {
    if (const auto refused = refusedUrl(url)) {
        // Only the first 256 characters go to the log.
        spdlog::error("links: refused to open '{}': {}", url.substr(0, 256), *refused);
        return false;
    }
    spdlog::info("links: opening {}", url);
    opened_.emplace_back(url);
    return true;
}

}  // namespace engine
