#include "engine/sdl/sdl_library.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

SdlLibrary::SdlLibrary(bool wantVideo) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    if (wantVideo) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
        if (!video_) spdlog::error("no video: {}", SDL_GetError());
        // Without a display SDL falls back to an invisible window; only a driver asked for by
        // name (SDL_VIDEODRIVER, as the tests do) counts then.
        const char* driver = video_ ? SDL_GetCurrentVideoDriver() : nullptr;
        const std::string_view name = driver ? driver : "";
        if (video_ && (name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            spdlog::error("no display: SDL found only its {} video driver", name);
            video_ = false;
        }
    }
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

}  // namespace engine
