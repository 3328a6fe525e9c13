/*
 * Reads a viewport's pixels back into memory and later paints them through a short-lived texture,
 * as long as target size and viewport are unchanged.
 */
#include "engine/sdl/kept_view.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/sdl/pixel_format.h"

namespace engine {

void KeptView::keep(SDL_Renderer* renderer, int width, int height, const SDL_Rect& view) {
    pixels_.resize(static_cast<std::size_t>(view.w) * static_cast<std::size_t>(view.h) * 4);
    if (view.w <= 0 || view.h <= 0 ||
        SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, pixels_.data(), view.w * 4) != 0) {
        if (view.w > 0 && view.h > 0) spdlog::warn("the scene behind the panel is drawn afresh: {}", SDL_GetError());
        // An empty buffer means nothing is kept, so a failed read cannot leave show() a stale or
        // partial picture.
        pixels_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    view_ = view;
}

bool KeptView::show(SDL_Renderer* renderer, int width, int height, const SDL_Rect& view) const {
    if (pixels_.empty() || width != width_ || height != height_ || !SDL_RectEquals(&view, &view_)) return false;
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, view.w, view.h), &SDL_DestroyTexture);
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels_.data(), view.w * 4) != 0) return false;
    // The copy replaces what is there, whatever alpha was read back.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    // SDL places copies relative to the viewport, so the target starts at 0, 0 even when the view
    // does not.
    const SDL_Rect local{0, 0, view.w, view.h};
    return SDL_RenderCopy(renderer, texture.get(), nullptr, &local) == 0;
}

}  // namespace engine
