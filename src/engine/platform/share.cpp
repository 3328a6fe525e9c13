/*
 * Stores each share request in call order, logging the text before it is moved into the record.
 */
#include "engine/platform/share.h"

#include <spdlog/spdlog.h>

namespace engine {

void Share::shareText(std::string text, std::string subject) {
    spdlog::info("share: text '{}'", text);
    // Zero size and an empty picture mark a text-only request.
    requests_.push_back({std::move(text), std::move(subject), 0, 0, {}});
}

void Share::sharePicture(std::vector<std::uint8_t> rgba, int width, int height, std::string text) {
    spdlog::info("share: {}x{} picture with '{}'", width, height, text);
    requests_.push_back({std::move(text), {}, width, height, std::move(rgba)});
}

}  // namespace engine
