#pragma once
// What the renderer draws for an element. Draw each with colour.a times the element's
// effective alpha (see walk.h), inside its screen rect and clip rect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/material.h"

namespace engine::ui {

struct Graphic : Component {
    glm::vec4 color{1.0f};      // RGBA 0..1
    bool raycastTarget = true;  // takes pointer hits (and blocks what lies behind)
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Renderer needs: text (UTF-8), fontSize (pixels at reference resolution, times the canvas
// scale), color, alignment inside the rect.
struct Text final : Graphic {
    std::string text;
    float fontSize = 24.0f;
    TextAlignment alignment = TextAlignment::Center;
    std::string localizationTerm;  // set through localize(); empty = literal text
    // One line, shrunk from fontSize (down to minFontSize) until it fits the rect; else the
    // text wraps at the rect's width.
    bool bestFit = false;
    float minFontSize = 8.0f;
    // Colour tags (<color=…>, </color>) mark words of the text; our renderer draws the words in
    // the text's own colour and leaves the tags out.
    bool richText = false;

    // Shows the term's text now and again whenever the language changes.
    void localize(std::string term);

private:
    Subscription languageSubscription_;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Renderer needs: color, sprite (a name; empty = plain rect in color), fillAmount (clamped to
// 0..1) with fillMethod: Horizontal draws the left part, Vertical the bottom part, Radial360
// a pie clockwise from the top; preserveAspect keeps the sprite's aspect inside the rect;
// material kDesaturatedMaterial draws it in grey.
// The grey-scale interface material: an image with it is drawn in the grey of its colour.
inline constexpr const char* kDesaturatedMaterial = "Materials/desaturated";
// The spotlight shader: an image whose materialInstance has it is drawn everywhere but inside the
// circle of the material's "_Center" (x, y of its colour value) and "_Radius", both in a square
// space as wide as the screen: a screen pixel (x, y) lies at (x / W, (y + (W - H) / 2) / W), so the
// circle stays round. A radius of 2 leaves the whole screen clear.
inline constexpr const char* kSpotlightShader = "UI/Spotlight";

struct Image final : Graphic {
    std::string sprite;
    std::string material;  // empty = the default material
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    std::shared_ptr<Material> materialInstance;  // set: drawn with its shader and values
    float clampedFill() const { return fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount); }
};

// A picture made at run time (a rendered bike, a downloaded avatar). Renderer needs:
// pixels (RGBA8, rows top to bottom, width*height*4 bytes), color as a tint; re-upload
// when version changes.
struct RawImage final : Graphic {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    long version = 0;

    // False (and nothing changes) when the buffer does not match the size.
    bool setPixels(int w, int h, std::vector<std::uint8_t> rgba);
    void clearPixels();
};

}  // namespace engine::ui
