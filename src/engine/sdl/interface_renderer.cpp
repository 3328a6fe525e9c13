/*
 * Paints the interface by taking the elements from ui::walk one by one, setting a clip rect for
 * each and handing its images, raw images and texts to the matching draw method. Plain shapes go
 * to SDL as fills or triangles, while see-through panels and raw images go through textures kept
 * per component address. Each pass notes which components it met and afterwards destroys the
 * textures of the others, so a kept texture lasts only as long as its component stays visible. The
 * draw methods count on alpha blending being on, so whoever turns it off must turn it on again.
 */
#include "engine/sdl/interface_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <regex>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/sdl/pixel_format.h"
#include "engine/ui/graphics.h"
#include "engine/ui/walk.h"

namespace engine {

namespace {
// Out-of-range values are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The group alpha scales only the alpha channel: SDL's blend mode multiplies the colour by alpha
// itself.
SDL_Color colorOf(const glm::vec4& c, float alpha) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// Rec. 601 luma, as a grey-scale shader would give it.
glm::vec4 desaturated(const glm::vec4& c) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {grey, grey, grey, c.a};
}

SDL_FRect toSdl(const ui::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The pattern is compiled once, on first use. "<color=red>Hi</color>" becomes "Hi"; other tags
// stay in the text.
std::string withoutColorTags(const std::string& text) {
    static const std::regex tags("</?color(=[^>]*)?>");
    return std::regex_replace(text, tags, "");
}

// The spotlight's dark layer: the rect less a circle, as a ring of quads from the circle out
// past the rect's farthest corner; the clip rect keeps it inside the rect.
void spotlight(SDL_Renderer* r, const ui::Rect& rect, const Material& material, SDL_Color c) {
    const auto centre = material.colors.find("_Center");
    const auto radius = material.floats.find("_Radius");
    const auto w = static_cast<float>(Screen::current().width), h = static_cast<float>(Screen::current().height);
    const glm::vec2 m = centre == material.colors.end() ? glm::vec2(0.5f) : glm::vec2(centre->second);
    // Both coordinates are fractions of the screen width, measured in a square centred on the
    // screen's height. On 1920 x 1080, a y of 0.5 gives 960 - 420 = 540, the middle.
    const glm::vec2 at{m.x * w, m.y * w - (w - h) * 0.5f};
    const float inner = (radius == material.floats.end() ? 0.0f : radius->second) * w;
    float reach = 0;
    for (const glm::vec2 corner : {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.w, rect.y),
                                   glm::vec2(rect.x, rect.y + rect.h), glm::vec2(rect.x + rect.w, rect.y + rect.h)})
        reach = std::max(reach, glm::distance(corner, at));
    if (inner >= reach) return;  // the circle holds the whole rect
    constexpr int kSteps = 72;
    // The outer edge is a polygon whose sides lie nearer the centre than its corners. Dividing by
    // the cosine of half a step puts even the middle of a side one pixel past the farthest corner,
    // so no sliver of the rect stays uncovered.
    const float outer = (reach + 1.0f) / std::cos(std::numbers::pi_v<float> / kSteps);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Vertices come in pairs, inner then outer. A negative radius collapses the inner ones
        // onto the centre, which darkens the whole rect.
        v.push_back({{at.x + d.x * std::max(inner, 0.0f), at.y + d.y * std::max(inner, 0.0f)}, c, {0, 0}});
        v.push_back({{at.x + d.x * outer, at.y + d.y * outer}, c, {0, 0}});
        if (i == 0) continue;
        // Joins this pair to the one before it: for i = 1, k is 2 and the triangles are 0-1-2 and
        // 1-3-2. The loop runs through kSteps inclusive, so the last pair lands on the first and
        // closes the ring.
        const int k = 2 * i;
        idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// The pie of a radial fill: clockwise from the top, as a triangle fan.
void radialFill(SDL_Renderer* r, const ui::Rect& rect, float fill, SDL_Color c) {
    constexpr int kSteps = 48;
    const glm::vec2 centre = rect.center();
    const float rx = rect.w * 0.5f, ry = rect.h * 0.5f;
    std::vector<SDL_Vertex> v;
    v.push_back({{centre.x, centre.y}, c, {0, 0}});
    // Segments shrink with the fill, so their angle stays about the same: a quarter takes 12 of
    // the 48.
    const int steps = std::max(1, static_cast<int>(std::ceil(kSteps * fill)));
    for (int i = 0; i <= steps; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * fill * static_cast<float>(i) / static_cast<float>(steps);
        // A square pie clipped to the rect, like the sprite it stands for.
        float dx = std::sin(a), dy = -std::cos(a);
        // Dividing by the larger component pushes the point from the circle out to the square: at
        // 45 degrees (0.71, -0.71) becomes (1, -1), the top right corner. Sine and cosine are
        // never both zero, so m is not either.
        const float m = std::max(std::fabs(dx), std::fabs(dy));
        dx /= m;
        dy /= m;
        v.push_back({{centre.x + dx * rx, centre.y + dy * ry}, c, {0, 0}});
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
}  // namespace

InterfaceRenderer::InterfaceRenderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer) {}

// The renderer is borrowed and must still exist here, since destroying an SDL renderer frees its
// textures too.
InterfaceRenderer::~InterfaceRenderer() {
    for (auto& [image, u] : uploads_) SDL_DestroyTexture(u.texture);
    for (auto& [image, p] : panels_) SDL_DestroyTexture(p.texture);
}

void InterfaceRenderer::draw(World& world) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    std::unordered_set<const ui::RawImage*> seen;
    std::unordered_set<const ui::Image*> seenImages;
    for (const ui::Element& e : ui::walk(world)) {
        // Elements skipped here are not noted as seen, so a hidden picture loses its texture and
        // is uploaded again when it returns.
        if (e.alpha <= 0 || e.rect.w <= 0 || e.rect.h <= 0) continue;
        const ui::Rect clip = e.clip;
        const SDL_Rect clipRect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                                static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
        if (clipRect.w <= 0 || clipRect.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &clipRect);
        for (const auto& c : e.object->components()) {
            if (auto* img = componentAs<const ui::Image>(c.get())) {
                // Noted before drawing, so a component keeps its texture even when its draw method
                // returns early.
                seenImages.insert(img);
                drawImage(*img, e);
            } else if (auto* raw = componentAs<const ui::RawImage>(c.get())) {
                seen.insert(raw);
                drawRawImage(*raw, e);
            } else if (auto* text = componentAs<const ui::Text>(c.get()))
                drawText(*text, e);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The keys serve only as addresses and must not be dereferenced: the component may be gone by
    // now.
    std::erase_if(uploads_, [&](auto& kv) {
        if (seen.contains(kv.first)) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(panels_, [&](auto& kv) {
        if (seenImages.contains(kv.first)) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    texts_.endFrame();
}

void InterfaceRenderer::drawImage(const ui::Image& image, const ui::Element& e) {
    const SDL_Color c =
        colorOf(image.material == ui::kDesaturatedMaterial ? desaturated(image.color) : image.color, e.alpha);
    // Tested after rounding, so an alpha too faint for one step of 255 also counts as invisible.
    if (c.a == 0) return;
    const float fill = image.clampedFill();
    if (fill <= 0) return;
    if (image.materialInstance && image.materialInstance->shader == ui::kSpotlightShader) {
        const ui::Rect inside = e.rect.intersect(e.clip);
        const SDL_Rect clip{static_cast<int>(std::floor(inside.x)), static_cast<int>(std::floor(inside.y)),
                            static_cast<int>(std::ceil(inside.w)), static_cast<int>(std::ceil(inside.h))};
        // The ring reaches beyond the rect, so the clip is narrowed to the visible part of it.
        // draw() sets the clip again for the next element.
        SDL_RenderSetClipRect(renderer_, &clip);
        spotlight(renderer_, e.rect, *image.materialInstance, c);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    ui::Rect r = e.rect;
    switch (image.fillMethod) {
        case ui::FillMethod::Horizontal: r.w *= fill; break;
        case ui::FillMethod::Vertical:
            // Fills from the bottom up: y 100, height 40 and fill 0.25 give y 130 and height 10.
            r.y += r.h * (1.0f - fill);
            r.h *= fill;
            break;
        case ui::FillMethod::Radial360:
            // A full circle of fill is simply the rect, so it takes the cheaper path below.
            if (fill < 1.0f) {
                radialFill(renderer_, r, fill, c);
                return;
            }
            break;
    }
    const SDL_FRect fr = toSdl(r);
    if (c.a == 255) {
        // Opaque: the same pixels without blending, which the software renderer fills far faster.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &fr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // A see-through panel is drawn once into a texture, which blends faster than a fill; a bar
    // whose fill changes from frame to frame is filled.
    if (fill >= 1.0f && drawPanel(image, fr, c)) return;
    SDL_RenderFillRectF(renderer_, &fr);
}

bool InterfaceRenderer::drawPanel(const ui::Image& image, const SDL_FRect& at, SDL_Color c) {
    // The pixels a fill of `at` covers.
    const int x0 = static_cast<int>(std::lround(at.x)), y0 = static_cast<int>(std::lround(at.y));
    // Size comes from the rounded edges, not from a rounded width, so neighbours meet without gap
    // or overlap: x 0.4 and width 10.2 cover pixels 0 to 10, and a panel starting at 10.6 begins
    // at 11.
    const int w = static_cast<int>(std::lround(at.x + at.w)) - x0, h = static_cast<int>(std::lround(at.y + at.h)) - y0;
    // Nothing to paint counts as done, which keeps the caller from falling back to a fill.
    if (w <= 0 || h <= 0) return true;
    Panel& p = panels_[&image];
    // Position is not part of the test, so a moving panel reuses its texture, while a resized or
    // fading one is rebuilt.
    if (!p.texture || p.width != w || p.height != h || std::memcmp(&p.color, &c, sizeof c) != 0) {
        // Panel holds a bare pointer, so the old texture has to go before the assignment below
        // overwrites it.
        SDL_DestroyTexture(p.texture);
        const std::vector<SDL_Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), c);
        // SDL_Color is four bytes in the order r, g, b, a, so the vector can be read as RGBA data.
        // On failure the texture is stored as null, which makes the next frame try again.
        p = {textureFromRgba(renderer_, &pixels.front().r, w, h), w, h, c};
        if (!p.texture) return false;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect dst{x0, y0, w, h};
    return SDL_RenderCopy(renderer_, p.texture, nullptr, &dst) == 0;
}

void InterfaceRenderer::drawRawImage(const ui::RawImage& image, const ui::Element& e) {
    // The upload reads width * height * 4 bytes, so a buffer of another length must not get past
    // here.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return;
    Upload& u = uploads_[&image];
    // Changed pixels show up only when the version or the size changes with them; the contents are
    // not compared.
    if (u.version != image.version || !u.texture || u.width != image.width || u.height != image.height) {
        SDL_DestroyTexture(u.texture);
        u.texture = textureFromRgba(renderer_, image.pixels.data(), image.width, image.height);
        if (!u.texture) return;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        u.version = image.version;
        u.width = image.width;
        u.height = image.height;
    }
    const SDL_Color c = colorOf(image.color, e.alpha);
    // Tint and alpha are applied at copy time, so changing them needs no new upload.
    SDL_SetTextureColorMod(u.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(u.texture, c.a);
    const SDL_FRect dst = toSdl(e.rect);
    SDL_RenderCopyF(renderer_, u.texture, nullptr, &dst);
}

void InterfaceRenderer::drawText(const ui::Text& text, const ui::Element& e) {
    const SDL_Color c = colorOf(text.color, e.alpha);
    if (c.a == 0) return;
    const std::string shown = text.richText ? withoutColorTags(text.text) : text.text;
    int px = static_cast<int>(std::lround(text.fontSize * e.scale));
    if (text.bestFit)
        px = texts_.fitPixelSize(shown, px, static_cast<int>(std::lround(text.minFontSize * e.scale)), e.rect.w,
                                 e.rect.h);
    static_assert(static_cast<int>(ui::TextAlignment::Right) == 5, "alignments run row by row, three a row");
    // Alignment 5 gives column 2 and row 1: right, middle.
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(text.alignment) / 3;     // top, middle, bottom
    // The lines of a wrapped text line up as the text does in its rect.
    const TextCache::Entry* t =
        texts_.get(shown, px, text.bestFit ? 0 : static_cast<int>(e.rect.w), static_cast<TextCache::LineAlign>(column));
    if (!t) return;
    const auto w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    // Column 0, 1 or 2 takes none, half or all of the spare width: an 80 pixel text in a 200 pixel
    // rect moves by 0, 60 or 120. A text wider than its rect has negative spare width and, when
    // centred, sticks out equally on both sides.
    const float x = e.rect.x + (e.rect.w - w) * 0.5f * static_cast<float>(column);
    const float y = e.rect.y + (e.rect.h - h) * 0.5f * static_cast<float>(row);
    // The colour is not passed to the text cache but set on its texture, so it has to be set
    // before each copy.
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    // Whole-pixel positions at the texture's own size keep the glyphs from being resampled.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

}  // namespace engine
