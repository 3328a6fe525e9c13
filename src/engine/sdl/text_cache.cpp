/*
 * Draws texts into textures and keeps them by text, size, wrap width and line alignment. get
 * answers from the kept entries or renders a new one with a font that font opens once per size.
 * Each use stamps the entry with the frame counter, which endFrame advances before dropping stale
 * entries. The renderer must outlive the cache, whose destructor destroys the remaining textures.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Two seconds at 60 frames a second.
constexpr long kKeepFrames = 120;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    // ttf_ may still be null here, but then no font was opened and the loop does not run.
    for (auto& [size, f] : fonts_) ttf_->closeFont(f);
}

TTF_Font* TextCache::font(int pixelSize) {
    // One failure at any size ends all further tries, which keeps the log to one message.
    if (fontMissing_) return nullptr;
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    ttf_ = TtfLibrary::get();
    if (!ttf_) {
        spdlog::error("no SDL_ttf; texts are not drawn");
        fontMissing_ = true;
        return nullptr;
    }
    TTF_Font* f = ttf_->openFont(kFontFile, pixelSize);
    if (!f) {
        spdlog::error("font {}: {}; texts are not drawn (install fonts-dejavu-core)", kFontFile, SDL_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, LineAlign lines) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    if (wrapWidth == 0) lines = LineAlign::Left;  // one line: nothing to line up
    // Built from the clamped values, so sizes 600 and 512 share one texture.
    const auto key = std::make_tuple(text, pixelSize, wrapWidth, lines);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // In the order of LineAlign, whose value is the index.
    static constexpr int kWrappedAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // The alignment is a setting of the font, which all texts of this size share, so it is set
    // before each rendering.
    ttf_->setFontWrappedAlign(f, kWrappedAlign[static_cast<int>(lines)]);
    SDL_Surface* s = wrapWidth > 0
                         ? ttf_->renderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                         : ttf_->renderUTF8_Blended(f, text.c_str(), white);
    if (!s) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.width = s->w;
    e.height = s->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the pointer stays valid until endFrame drops the entry.
    return &entries_.emplace(key, e).first->second;
}

int TextCache::fitPixelSize(const std::string& text, int pixelSize, int minSize, float width, float height) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    minSize = std::clamp(minSize, 1, pixelSize);
    // Each size tried opens and keeps its font. minSize itself is returned unmeasured, so the text
    // may still be too large.
    for (int px = pixelSize; px > minSize; --px) {
        TTF_Font* f = font(px);
        int w = 0, h = 0;
        if (!f || ttf_->sizeUTF8(f, text.c_str(), &w, &h) != 0) return px;
        if (static_cast<float>(w) <= width && static_cast<float>(h) <= height) return px;
    }
    return minSize;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_, [&](auto& kv) {
        // An entry last used in frame 10 is kept at 130 and dropped at 131.
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace engine
