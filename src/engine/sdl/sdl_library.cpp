#include "engine/sdl/sdl_library.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace engine {

SdlLibrary::SdlLibrary(bool wantVideo) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    if (wantVideo) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
        if (!video_) spdlog::error("no video: {}", SDL_GetError());
    }
    if (TTF_Init() != 0) spdlog::error("SDL_ttf: {}", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

}  // namespace engine
