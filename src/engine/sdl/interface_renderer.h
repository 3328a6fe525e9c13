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
    void drawImage(const ui::Image& image, const ui::Element& e);
    void drawRawImage(const ui::RawImage& image, const ui::Element& e);
    void drawText(const ui::Text& text, const ui::Element& e);

    SDL_Renderer* renderer_;
    TextCache texts_;
    std::unordered_map<const ui::RawImage*, Upload> uploads_;
};

}  // namespace engine
