#pragma once
// Rendered texts as textures of one SDL renderer, in DejaVu Sans. Textures are white
// (tinted at draw time) and kept while used; unused ones are dropped after a while.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL2/SDL.h>

#include "engine/sdl/ttf_library.h"

namespace engine {

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    // How the lines of a wrapped text line up with each other.
    enum class LineAlign { Left, Centre, Right };
    // nullptr when the text is empty or the font is missing (logged once).
    const Entry* get(const std::string& text, int pixelSize, int wrapWidth, LineAlign lines = LineAlign::Left);
    // The largest size from pixelSize down to minSize at which the text fits on one line
    // in width x height (minSize when none does).
    int fitPixelSize(const std::string& text, int pixelSize, int minSize, float width, float height);
    // Call once per drawn frame: forgets textures not used for a while.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    const TtfLibrary* ttf_ = nullptr;  // loaded with the first font
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, LineAlign>, Entry> entries_;
    long frame_ = 0;
    bool fontMissing_ = false;
};

}  // namespace engine
