/*
 * Turns a box or quad shape into flat world-space faces, each divided into a grid of corner points
 * that carry their steady light. KeptShapes::of hands out the ShapeFaces of a shape, build fills
 * them through FaceTiles::layOut, and lightSteady then lights the corners, using the points,
 * centre and radius that layOut left. Laying a face out again resets its light version, so light
 * from an old position is not reused. Entries asked for move from one list to another, and end
 * swaps the two.
 */
#include "engine/sdl/shape_faces.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Long faces are cut into tiles so fog and point lights vary across them and a
// road tile sorts against the traffic standing on it.
constexpr float kTileLength = 6.0f;
// Bounds nu and nv before they are multiplied, so the product is at most 4096.
constexpr int kMaxTilesPerEdge = 64;
constexpr int kMaxTilesPerFace = 512;  // wide ground planes get coarser tiles
constexpr float kSlabThickness = 0.25f;

// Corner numbers are bit sets: 4 is +x, 2 is +y, 1 is +z. Each row walks round its face, so build
// takes places 0, 1 and 3 as a, b and d, and place 2 is the corner opposite a.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{{
    {0, 1, 3, 2},  // -x
    {4, 6, 7, 5},  // +x
    {0, 4, 5, 1},  // -y
    {2, 3, 7, 6},  // +y
    {0, 2, 6, 4},  // -z
    {1, 5, 7, 3},  // +z
}};
}  // namespace

void FaceTiles::layOut(const glm::vec3& a0, const glm::vec3& b0, const glm::vec3& d0) {
    a = a0;
    b = b0;
    d = d0;
    u = b - a;
    v = d - a;
    centre = a + 0.5f * (u + v);
    // Half of both diagonals added together, a loose bound that holds every corner: a 6 x 8 face
    // gets 10.
    radius = 0.5f * glm::length(u + v) + 0.5f * glm::length(u - v);
    // A 20 unit edge gives ceil(20 / 6) = 4 tiles of 5 units; an edge of no length still gets one.
    nu = std::clamp(static_cast<int>(std::ceil(glm::length(u) / kTileLength)), 1, kMaxTilesPerEdge);
    nv = std::clamp(static_cast<int>(std::ceil(glm::length(v) / kTileLength)), 1, kMaxTilesPerEdge);
    // Both counts shrink by the same factor, which keeps the tiles' proportions. A 400 x 200 face
    // starts at 64 x 34 = 2176 tiles, k is about 0.485, and 31 x 16 = 496 remain.
    if (nu * nv > kMaxTilesPerFace) {
        const float k = std::sqrt(static_cast<float>(kMaxTilesPerFace) / static_cast<float>(nu * nv));
        nu = std::max(1, static_cast<int>(static_cast<float>(nu) * k));
        nv = std::max(1, static_cast<int>(static_cast<float>(nv) * k));
    }
    const auto stride = static_cast<std::size_t>(nu) + 1;
    points.resize(stride * (static_cast<std::size_t>(nv) + 1));
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i)
            points[static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i)] =
                a + u * (static_cast<float>(i) / nu) + v * (static_cast<float>(j) / nv);
    castVersion = ~std::uint64_t{0};
}

void FaceTiles::lightSteady(const Lighting& lighting, const glm::vec3& n) {
    if (castVersion == lighting.steadyVersion && castNormal == n) return;
    castVersion = lighting.steadyVersion;
    castNormal = n;
    steadyNear.clear();
    // steadyNear keeps the place k in steadyAt, not the light's own index, hence the double lookup
    // below.
    for (std::size_t k = 0; k < lighting.steadyAt.size(); ++k)
        if (lighting.lights[static_cast<std::size_t>(lighting.steadyAt[k])].reaches(centre, radius))
            steadyNear.push_back(static_cast<int>(k));
    // Light q of corner p lies at p * steadyNear.size() + q. With no light near, cast is empty and
    // each sum is just the ambient light.
    cast.resize(points.size() * steadyNear.size());
    steadySum.resize(points.size());
    auto out = cast.begin();
    auto sum = steadySum.begin();
    for (const glm::vec3& p : points) {
        glm::vec3 light = lighting.ambient;
        for (int k : steadyNear) {
            *out =
                lighting.lights[static_cast<std::size_t>(lighting.steadyAt[static_cast<std::size_t>(k)])].castAt(p, n);
            light += *out++;
        }
        *sum++ = light;
    }
}

void ShapeFaces::build(const MeshShape& s, const glm::mat4& localToWorld) {
    world = localToWorld;
    built = true;
    kind = s.kind;
    size = s.size;
    offset = s.offset;
    count = 0;
    const glm::mat4 m = glm::scale(glm::translate(localToWorld, s.offset), s.size);
    auto corner = [&](float x, float y, float z) { return glm::vec3(m * glm::vec4(x, y, z, 1)); };
    centre = glm::vec3(m * glm::vec4(0, 0, 0, 1));
    radius = 0;
    if (s.kind == ShapeKind::Quad) {
        // The inverse transpose keeps the normal upright on the face under uneven scale. It needs
        // a size other than zero on all three axes, y too, though the quad is flat.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const glm::vec3 a = corner(-0.5f, 0, -0.5f), b = corner(0.5f, 0, -0.5f), d = corner(-0.5f, 0, 0.5f);
        ShapeFace& f = faces[0];
        f.tiles.layOut(a, b, d);
        f.normal = f.outward = glm::normalize(normalMatrix * glm::vec3(0, 1, 0));
        f.ground = std::abs(f.normal.y) > 0.9f;
        count = 1;
        for (const glm::vec3& p : {a, b, d, b + d - a}) radius = std::max(radius, glm::distance(p, centre));
        return;
    }
    std::array<glm::vec3, 8> c;
    for (int i = 0; i < 8; ++i) {
        c[static_cast<std::size_t>(i)] = corner(i & 4 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 1 ? 0.5f : -0.5f);
        radius = std::max(radius, glm::distance(c[static_cast<std::size_t>(i)], centre));
    }
    // A thin slab (a ground plate) lies on the ground layer with the road and its markings.
    const bool slab = glm::distance(corner(0, 0.5f, 0), corner(0, -0.5f, 0)) < kSlabThickness;
    for (const auto& fc : kBoxFaces) {
        const glm::vec3 a = c[static_cast<std::size_t>(fc[0])], b = c[static_cast<std::size_t>(fc[1])],
                        d = c[static_cast<std::size_t>(fc[3])];
        glm::vec3 n = glm::cross(b - a, d - a);
        // Faces without area have no normal and are left out, so count can be below 6 and a place
        // in faces does not tell the direction.
        if (glm::length(n) < 1e-8f) continue;                  // flattened box
        if (glm::dot(n, (b + d) * 0.5f - centre) < 0) n = -n;  // outwards, also under mirroring scale
        ShapeFace& f = faces[static_cast<std::size_t>(count++)];
        f.tiles.layOut(a, b, d);
        f.outward = n;
        f.normal = glm::normalize(n);
        f.ground = slab && std::abs(f.normal.y) > 0.9f;
    }
}

ShapeFaces& KeptShapes::of(const MeshShape& s) {
    // Shapes made or gone since the last draw only shift the rest by a few places.
    constexpr std::size_t kLookAhead = 64;
    // An entry already handed out has lost its faces but still holds its shape pointer, so both
    // are checked. A miss leaves at_ alone, and the shapes after a new one are still found.
    for (std::size_t i = at_; i < last_.size() && i < at_ + kLookAhead; ++i)
        if (last_[i].shape == &s && last_[i].faces) {
            // The faces live on the heap, so references returned earlier stay valid while next_
            // grows.
            next_.push_back(std::move(last_[i]));
            at_ = i + 1;
            return *next_.back().faces;
        }
    next_.push_back({&s, std::make_unique<ShapeFaces>()});
    return *next_.back().faces;
}

void KeptShapes::end() {
    // After the swap next_ holds the old list, and clearing it frees the faces that no call to of
    // claimed.
    last_.swap(next_);
    next_.clear();
}

}  // namespace engine
