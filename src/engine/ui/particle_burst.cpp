/*
 * Throws image pieces as children of the emitter's object and moves them until their lifetime
 * ends. emit adds to pieces_, update ages, moves and fades them, and both update and onDisable
 * destroy a piece's object as they drop its entry. The list holds plain pointers, so object and
 * entry have to go together.
 */
#include "engine/ui/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ParticleBurst::onEnable() { emit(); }

void ParticleBurst::onDisable() {
    for (Piece& p : pieces_) p.object->destroy();
    pieces_.clear();
}

void ParticleBurst::emit() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Object* o = object().createChild("piece");
        auto& rt = o->addComponent<RectTransform>();
        rt.setAnchored(origin, {0, 0}, size);
        auto& image = o->addComponent<Image>();
        image.raycastTarget = false;
        // Colours repeat in order: with four of them, piece 5 gets the second. An empty list keeps
        // the image's default.
        if (!colors.empty()) image.color = colors[static_cast<std::size_t>(i) % colors.size()];
        // Up (y runs down the screen), turned aside by up to the spread on either side.
        const float angle = (unit(random_) * 2.0f - 1.0f) * spread * std::numbers::pi_v<float>;
        const float speed = speedMin + (speedMax - speedMin) * unit(random_);
        pieces_.push_back({o, glm::vec2(std::sin(angle), -std::cos(angle)) * speed, 0.0f});
    }
}

void ParticleBurst::update() {
    const float dt = world().time().unscaledDeltaTime;
    for (Piece& p : pieces_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in the frame it is added.
        p.velocity.y += gravity * dt;
        if (auto* rt = p.object->getComponent<RectTransform>()) rt->anchoredPosition += p.velocity * dt;
        // The last third of a life fades out.
        if (auto* image = p.object->getComponent<Image>())
            image->color.a = std::clamp((lifetime - p.age) / (lifetime / 3.0f), 0.0f, 1.0f);
    }
    std::erase_if(pieces_, [this](const Piece& p) {
        if (p.age < lifetime) return false;
        p.object->destroy();
        return true;
    });
}

}  // namespace engine::ui
