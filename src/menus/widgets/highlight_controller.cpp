/*
 * Darkens the screen except for a circle around one element, explains that element in a box and
 * passes a tap inside the circle on to it. show() restarts a single task that places the circle
 * and box, shrinks the circle and then reveals the text. Taps reach click() through a component on
 * the overlay, and click() relies on the position and radius the task stored.
 */
#include "menus/widgets/highlight_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"

namespace {
constexpr float kShrinkSeconds = 0.5f;
constexpr float kOpenRadius = 2.0f;  // nothing darkened
constexpr float kRadiusScale = 720.0f;

// Hands the overlay's taps to the spotlight; on the overlay itself, so it takes taps only while open.
struct OverlayTap : engine::Component, engine::ui::PointerHandler {
    HighlightController* owner = nullptr;
    void onPointerClick(const engine::ui::PointerEvent& e) override {
        if (owner) owner->click(e);
    }
};

glm::vec2 screenSize() {
    const engine::Screen& s = engine::Screen::current();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}
}  // namespace

HighlightController& HighlightController::create(engine::World& world) {
    HighlightController& spot = build(world, "HighlightScreen", "", menu_screen::Coach, nullptr, "ui/highlight.json");
    engine::Object& c = *spot.container;
    // The overlay gets a material of its own, which the animation then changes every frame.
    spot.maskMaterial = std::make_shared<engine::Material>();
    spot.maskMaterial->name = "spotlight (Instance)";
    spot.maskMaterial->shader = engine::ui::kSpotlightShader;
    if (auto* image = c.getComponent<engine::ui::Image>()) image->materialInstance = spot.maskMaterial;
    c.addComponent<OverlayTap>().owner = &spot;
    spot.boxGO = engine::ui::find(c, "box");
    spot.box = engine::ui::get<engine::ui::RectTransform>(c, "box");
    spot.title = engine::ui::get<engine::ui::Text>(c, "box/title");
    spot.description = engine::ui::get<engine::ui::Text>(c, "box/description");
    spot.arrowTLGO = engine::ui::find(c, "box/arrowTL");
    spot.arrowTRGO = engine::ui::find(c, "box/arrowTR");
    spot.arrowBLGO = engine::ui::find(c, "box/arrowBL");
    spot.arrowBRGO = engine::ui::find(c, "box/arrowBR");
    return spot;
}

// Follows a quarter sine wave, quick at first and slow at the end. From 2.0 to 0.25, the value at
// half time is 2.0 - 1.75 * 0.707, about 0.76.
float HighlightController::sinLerp(float start, float end, float value) {
    return start + (end - start) * std::clamp(std::sin(value * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
}

glm::vec2 HighlightController::maskCoordinates(glm::vec2 pixel, glm::vec2 screen) {
    // Both axes are divided by the width so that the circle stays round, and y is shifted to keep
    // the centre at 0.5. On a 1280 x 720 screen, pixel (640, 360) gives (0.5, 0.5) and pixel (0,
    // 0) gives (0, 0.21875).
    return {pixel.x / screen.x, (pixel.y + (screen.x - screen.y) * 0.5f) / screen.x};
}

void HighlightController::show(engine::ui::Graphic* element, float radius, const std::string& titleText,
                               const std::string& descriptionText) {
    HighlightController* self = instance();
    if (!self || !self->container) return;
    // Two running tasks would both write the radius and the box, so the previous one is stopped
    // first.
    self->stopTask(self->showing_);
    self->showing_ = self->startTask(self->animateAndShow(element, radius, titleText, descriptionText));
}

// The texts are taken by value because the task outlives the call that passed them. Without an
// element the circle sits at the screen centre.
engine::Task HighlightController::animateAndShow(engine::ui::Graphic* element, float radius, std::string titleText,
                                                 std::string descriptionText) {
    const glm::vec2 screen = screenSize();
    const glm::vec2 p = element ? engine::ui::screenRect(element->object()).center() : screen * 0.5f;
    target = element;
    targetPosition = p;
    targetRadius = radius;
    const glm::vec2 mask = maskCoordinates(p, screen);
    maskMaterial->colors["_Center"] = glm::vec4(mask, 0, 0);
    // The circle is opened wide before the overlay appears; otherwise the radius of the previous
    // highlight would show.
    maskMaterial->floats["_Radius"] = kOpenRadius;
    if (boxGO) boxGO->setActive(false);
    setShown(true);

    // Screen pixels count down from the top: "above" the centre is a smaller y.
    const bool right = p.x > screen.x * 0.5f;
    const bool above = p.y < screen.y * 0.5f;
    for (engine::Object* arrow : {arrowTLGO, arrowTRGO, arrowBLGO, arrowBRGO})
        if (arrow) arrow->setActive(false);
    engine::Object* arrow = right ? (above ? arrowTRGO : arrowBRGO) : (above ? arrowTLGO : arrowBLGO);
    if (arrow) arrow->setActive(true);
    // The box sits diagonally off the circle towards the screen centre.
    if (box) {
        const engine::ui::Rect whole = engine::ui::screenRect(*container);
        const glm::vec2 anchor = whole.w > 0 && whole.h > 0
                                     ? (p - glm::vec2(whole.x, whole.y)) / glm::vec2(whole.w, whole.h)
                                     : glm::vec2(0.5f);
        box->anchorMin = box->anchorMax = anchor;
        // The pivot is the corner of the box nearest the circle. For a target at the upper right
        // with radius 100, the pivot is (1, 0) and the offset (-210, 143), so the box lies to the
        // left and below.
        box->pivot = {right ? 1.0f : 0.0f, above ? 0.0f : 1.0f};
        box->anchoredPosition = {right ? -110.0f - radius : radius + 110.0f, above ? 43.0f + radius : -43.0f - radius};
    }

    const float final = radius / kRadiusScale;
    for (float elapsed = 0; elapsed < kShrinkSeconds; elapsed += world().time().deltaTime) {
        maskMaterial->floats["_Radius"] = sinLerp(kOpenRadius, final, elapsed / kShrinkSeconds);
        co_await engine::nextFrame();
    }
    // The loop ends before it reaches the exact end value, so the final radius is set here.
    maskMaterial->floats["_Radius"] = final;
    if (title) title->text = titleText;
    if (description) description->text = descriptionText;
    if (boxGO) boxGO->setActive(true);
}

void HighlightController::hide() {
    // A task still shrinking the circle would switch the box on again after the overlay was
    // closed.
    stopTask(showing_);
    if (boxGO) boxGO->setActive(false);
    setShown(false);
}

void HighlightController::click(const engine::ui::PointerEvent& event) {
    // Taps on or outside the circle are ignored and the highlight stays open. The test uses the
    // position stored by show(), not where the element is now.
    if (glm::distance(event.position, targetPosition) >= targetRadius) return;
    engine::ui::Graphic* element = target;
    // The overlay is closed and target cleared before the tap is passed on, so a handler that
    // calls show() for the next highlight does not have it undone here.
    hide();
    target = nullptr;
    if (!element) return;
    if (engine::ui::PointerHandler* handler = engine::ui::pointerHandlerFor(element->object())) {
        engine::ui::PointerEvent fresh;
        fresh.position = fresh.pressPosition = event.position;
        handler->onPointerClick(fresh);
    }
}
