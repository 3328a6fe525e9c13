/*
 * Binds the SDL_ttf functions by name and hands out one shared instance, but only if the library
 * is usable and its initialisation succeeded.
 */
#include "engine/sdl/ttf_library.h"

#include <spdlog/spdlog.h>

namespace engine {

TtfLibrary::TtfLibrary() {
    library_.bind(init, "TTF_Init");
    library_.bind(openFont, "TTF_OpenFont");
    library_.bind(closeFont, "TTF_CloseFont");
    library_.bind(setFontWrappedAlign, "TTF_SetFontWrappedAlign");
    library_.bind(renderUTF8_Blended, "TTF_RenderUTF8_Blended");
    library_.bind(renderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
    library_.bind(sizeUTF8, "TTF_SizeUTF8");
}

const TtfLibrary* TtfLibrary::get() {
    static const TtfLibrary ttf;
    // Evaluated once, so a failure is final and logged once. It reads ttf, which must be declared
    // before it.
    static const bool ready = [] {
        if (!ttf.library_.usable()) return false;
        if (ttf.init() == 0) return true;
        spdlog::error("SDL_ttf: {}", SDL_GetError());
        return false;
    }();
    return ready ? &ttf : nullptr;
}

}  // namespace engine
