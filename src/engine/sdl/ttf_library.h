#pragma once
// SDL_ttf's functions, loaded with the library (and FreeType behind it) when the first text is
// drawn or measured: a start that draws none never maps them.
#include <SDL2/SDL_ttf.h>

#include "engine/core/shared_library.h"

namespace engine {

struct TtfLibrary {
    decltype(&TTF_Init) init;
    decltype(&TTF_OpenFont) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontWrappedAlign) setFontWrappedAlign;
    decltype(&TTF_RenderUTF8_Blended) renderUTF8_Blended;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderUTF8_Blended_Wrapped;
    decltype(&TTF_SizeUTF8) sizeUTF8;

    // The library, loaded and initialised once; nullptr (logged) when it cannot be.
    static const TtfLibrary* get();

private:
    TtfLibrary();
    SharedLibrary library_{"libSDL2_ttf-2.0.so.0"};
};

}  // namespace engine
