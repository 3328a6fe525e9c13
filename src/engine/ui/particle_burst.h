#pragma once
// A burst of small coloured pieces thrown up over a panel, falling back under gravity and
// fading out (a celebration's confetti). Each piece is an image child of the emitter's object,
// so the interface draws it; they move on real time, so a stopped game still shows them.
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine::ui {

class ParticleBurst : public Behaviour {
public:
    int count = 80;                        // pieces per burst, thrown when the object is enabled
    float lifetime = 2.5f;                 // seconds a piece lives
    glm::vec2 origin{0.5f, 0.3f};          // where they start, a fraction of the panel from its top left
    float speedMin = 300, speedMax = 700;  // reference units a second, upwards within the spread
    float spread = 0.6f;                   // 0 = straight up, 1 = any way
    float gravity = 900;                   // reference units a second², downwards
    glm::vec2 size{14, 8};
    std::vector<glm::vec4> colors{{1, 0.8f, 0.1f, 1}, {0.2f, 0.7f, 1, 1}, {1, 0.3f, 0.4f, 1}, {0.4f, 0.9f, 0.4f, 1}};

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Throws another burst (the pieces still flying stay).
    void emit();
    std::size_t alive() const { return pieces_.size(); }

private:
    struct Piece {
        Object* object;
        glm::vec2 velocity;
        float age;
    };
    std::vector<Piece> pieces_;
    std::mt19937 random_{20170u};  // its own generator: the game's seeded one stays untouched
};

}  // namespace engine::ui
