#pragma once
// Draws the interface tree over the scene: images (with fill amount), raw images and
// texts, in the tree's draw order with group alpha and scroll-view clipping.
#include <unordered_map>

#include <SDL2/SDL.h>

#include "engine/sdl/text_cache.h"

namespace engine {

class World;
namespace ui {
struct Image;
struct RawImage;
struct Text;
struct Element;
}  // namespace ui

class InterfaceRenderer {
public:
    explicit InterfaceRenderer(SDL_Renderer* renderer);
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    void draw(World& world);

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        long version = -1;
        int width = 0, height = 0;
    };
    struct Panel {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_Color color{};
    };
    void drawImage(const ui::Image& image, const ui::Element& e);
    // A plain see-through rect from its kept texture; false when there is none to draw with.
    bool drawPanel(const ui::Image& image, const SDL_FRect& at, SDL_Color c);
    void drawRawImage(const ui::RawImage& image, const ui::Element& e);
    void drawText(const ui::Text& text, const ui::Element& e);

    SDL_Renderer* renderer_;
    TextCache texts_;
    std::unordered_map<const ui::RawImage*, Upload> uploads_;
    std::unordered_map<const ui::Image*, Panel> panels_;
};

}  // namespace engine
