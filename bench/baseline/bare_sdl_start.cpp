// The least an SDL program does to show one frame: the baseline the game's start is read against.
// Headless (default): an off-screen surface with a software renderer, cleared once.
// --window: a window with its renderer and an open audio device, one frame presented.
#include <cstring>

#include <SDL2/SDL.h>

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* w = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_AudioDeviceID audio = 0;
    if (window) {
        w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_SHOWN);
        r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio) SDL_PauseAudioDevice(audio, 0);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!r) return 1;
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(r, 20, 20, 30, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (audio) SDL_CloseAudioDevice(audio);
    SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    if (surface) SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
