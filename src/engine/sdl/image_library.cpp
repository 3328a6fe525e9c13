/*
 * Gives savePng() and loadPicture() their SDL_image functions through get(), which sets the
 * library up once and remembers whether it is usable. If it is not, both fail with SDL's error
 * set.
 */
#include "engine/sdl/image_library.h"

namespace engine {

ImageLibrary::ImageLibrary() {
    library_.bind(init, "IMG_Init");
    library_.bind(load_RW, "IMG_Load_RW");
    library_.bind(savePNG, "IMG_SavePNG");
}

const ImageLibrary* ImageLibrary::get() {
    // Must come before `ready`, whose initialiser uses it.
    static const ImageLibrary image;
    static const bool ready = [] {
        if (!image.library_.usable()) return false;
        image.init(IMG_INIT_PNG);  // the PNG codec set up before the first picture
        return true;
    }();
    return ready ? &image : nullptr;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    const ImageLibrary* image = ImageLibrary::get();
    if (!image) {
        SDL_SetError("SDL_image is not installed");
        return false;
    }
    return image->savePNG(surface, file.string().c_str()) == 0;
}

SDL_Surface* loadPicture(SDL_RWops* stream) {
    if (!stream) return nullptr;
    const ImageLibrary* image = ImageLibrary::get();
    if (!image) {
        // load_RW closes the stream itself when passed 1, so this early return has to close it
        // too.
        SDL_RWclose(stream);
        SDL_SetError("SDL_image is not installed");
        return nullptr;
    }
    return image->load_RW(stream, 1);
}

}  // namespace engine
