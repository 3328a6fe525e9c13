#pragma once
// The scene's last picture, kept while a panel hides the scene: shown again in place of a new
// one until the panel closes or the view changes size. The pixels stay with us, not with a
// texture, so the picture survives a change of SDL renderer.
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

namespace engine {

class KeptView {
public:
    // Keeps what `renderer` shows in its viewport `view` of a width x height target.
    void keep(SDL_Renderer* renderer, int width, int height, const SDL_Rect& view);
    // Shows the kept picture in the viewport when it was kept at this size; false otherwise.
    bool show(SDL_Renderer* renderer, int width, int height, const SDL_Rect& view) const;
    void forget() { pixels_.clear(); }

private:
    int width_ = 0, height_ = 0;
    SDL_Rect view_{};
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
