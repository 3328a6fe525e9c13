#pragma once
// SDL_image's functions, loaded with the library (and its image codecs) when the first picture
// is read or written: a start that shows none never maps them.
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "engine/core/shared_library.h"

namespace engine {

struct ImageLibrary {
    decltype(&IMG_Init) init;
    decltype(&IMG_Load_RW) load_RW;
    decltype(&IMG_SavePNG) savePNG;

    // The library, loaded and initialised once; nullptr (logged) when it cannot be.
    static const ImageLibrary* get();

private:
    ImageLibrary();
    SharedLibrary library_{"libSDL2_image-2.0.so.0"};
};

// The surface as a PNG file; false with SDL's error set when it cannot be written.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);
// The picture in the stream (closed either way); nullptr with SDL's error set when it is none.
SDL_Surface* loadPicture(SDL_RWops* stream);

}  // namespace engine
