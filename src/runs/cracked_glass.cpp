/*
 * Draws eleven jagged cracks outward from the impact point and three wobbly rings around it into a
 * transparent RGBA buffer, using fixed sine formulas so the same arguments give the same picture.
 */
#include "runs/cracked_glass.h"

#include <cmath>

#include <glm/glm.hpp>

std::vector<std::uint8_t> crackedGlassPixels(int width, int height, float impactX, float impactY) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    auto plot = [&](float x, float y, std::uint8_t alpha) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        // Rays and rings run past the picture's edges, and this test is what keeps those writes
        // inside the buffer.
        if (ix < 0 || iy < 0 || ix >= width || iy >= height) return;
        std::uint8_t* p =
            &rgba[(static_cast<std::size_t>(iy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ix)) * 4];
        p[0] = p[1] = p[2] = 235;
        // Keeping the stronger alpha stops a crack's faint edge (90) from dimming a core pixel
        // (210) drawn earlier.
        if (p[3] < alpha) p[3] = alpha;
    };
    const glm::vec2 impact{impactX * static_cast<float>(width), impactY * static_cast<float>(height)};
    const auto reach = static_cast<float>(std::max(width, height));
    constexpr int rays = 11;
    for (int r = 0; r < rays; ++r) {
        // Uneven angles and a zig-zag so the cracks do not look ruled.
        float angle = 6.2831853f * (static_cast<float>(r) + 0.37f * std::sin(static_cast<float>(r) * 2.3f)) / rays;
        glm::vec2 at = impact;
        for (float s = 0; s < reach; s += 1.0f) {
            // The heading bends at every 23rd step, and the bends add up along the ray.
            if (static_cast<int>(s) % 23 == 0) angle += 0.18f * std::sin(s * 0.7f + static_cast<float>(r));
            at += glm::vec2(std::cos(angle), std::sin(angle));
            plot(at.x, at.y, 210);
            plot(at.x + 1, at.y, 90);
        }
    }
    // The step of 0.5 / ring moves about half a pixel along the arc, so rings close without gaps
    // at any radius.
    for (float ring : {22.0f, 55.0f, 95.0f})
        for (float a = 0; a < 6.2831853f; a += 0.5f / ring) {
            const float wobble = ring * (1.0f + 0.12f * std::sin(a * 5.0f + ring));
            plot(impact.x + std::cos(a) * wobble, impact.y + std::sin(a) * wobble, 150);
        }
    return rgba;
}
