/*
 * Keeps a text in step with the chosen language, and replaces or clears an image's pixels, raising
 * its version number each time.
 */
#include "engine/ui/graphics.h"

#include "engine/l10n/localization.h"

namespace engine::ui {

void Text::localize(std::string term) {
    localizationTerm = std::move(term);
    auto& l10n = Localization::instance();
    text = localizationTerm.empty() ? text : l10n.get(localizationTerm);
    if (localizationTerm.empty()) {
        languageSubscription_.reset();
        return;
    }
    // Assigning replaces an earlier subscription; the lambda looks the term up again at each
    // language change.
    languageSubscription_ = l10n.languageChanged.subscribe([this] {
        if (!localizationTerm.empty()) text = Localization::instance().get(localizationTerm);
    });
}

bool RawImage::setPixels(int w, int h, std::vector<std::uint8_t> rgba) {
    // Four bytes a pixel, so 2 by 2 needs 16; on a mismatch the old image stays.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return false;
    width = w;
    height = h;
    pixels = std::move(rgba);
    ++version;
    return true;
}

void RawImage::clearPixels() {
    width = height = 0;
    pixels.clear();
    ++version;
}

}  // namespace engine::ui
