#pragma once
// The faces of a mesh shape in world space, cut into tiles, kept from frame to frame while
// the shape stays where it is: placed scenery (the road tiles, lamps, buildings) is laid out
// and lit by its steady lights once, when it is placed.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/mesh_shape.h"
#include "engine/sdl/scene_lighting.h"

namespace engine {

// A planar face a-b-d (world space) cut into nu x nv tiles, with what the steady lights cast
// at each tile corner.
struct FaceTiles {
    glm::vec3 a{0.0f}, b{0.0f}, d{0.0f};  // three corners; the fourth is b + d - a
    glm::vec3 u{0.0f}, v{0.0f};           // the edges b - a and d - a
    glm::vec3 centre{0.0f};
    float radius = 0;
    int nu = 1, nv = 1;
    std::vector<glm::vec3> points;  // the tile corners, row by row

    // Steady light cast at the corners: for the lights at steadyNear (places in
    // Lighting::steadyAt), corner by corner; valid for one steady version and normal.
    std::uint64_t castVersion = ~std::uint64_t{0};
    glm::vec3 castNormal{0.0f};
    std::vector<int> steadyNear;
    std::vector<glm::vec3> cast;
    // Per corner, the ambient light plus every cast above, added in that order: the whole sum
    // while no moving light reaches the face.
    std::vector<glm::vec3> steadySum;

    void layOut(const glm::vec3& a, const glm::vec3& b, const glm::vec3& d);
    // The height of its middle (ground faces sort by it).
    float height() const { return (a.y + b.y + d.y + (b + d - a).y) * 0.25f; }
    // Brings the steady light up to date for a face lit from the side of normal n.
    void lightSteady(const Lighting& lighting, const glm::vec3& n);
};

struct ShapeFace {
    FaceTiles tiles;
    glm::vec3 normal{0.0f};   // unit, outwards (a quad's: either side)
    glm::vec3 outward{0.0f};  // not normalised: decides which side the eye is on, as it always has
    bool ground = false;      // a slab's top or bottom, drawn with the road
};

// A shape's faces; rebuilt when the shape's world matrix, kind, size or offset change.
struct ShapeFaces {
    glm::mat4 world{0.0f};
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{0.0f}, offset{0.0f};
    glm::vec3 centre{0.0f};  // bounding sphere
    float radius = 0;
    std::array<ShapeFace, 6> faces;
    int count = 0;
    bool built = false;

    bool matches(const MeshShape& s, const glm::mat4& localToWorld) const {
        return built && world == localToWorld && kind == s.kind && size == s.size && offset == s.offset;
    }
    void build(const MeshShape& s, const glm::mat4& localToWorld);
};

// The faces of the shapes drawn last time, in the order they were drawn. The world keeps its
// shapes in the order they were made, so the next draw finds each where it left it.
class KeptShapes {
public:
    void begin() { at_ = 0; }
    // The faces kept for s, or new ones not built yet.
    ShapeFaces& of(const MeshShape& s);
    // Forgets the shapes not asked for since begin().
    void end();

private:
    struct Entry {
        const MeshShape* shape = nullptr;
        std::unique_ptr<ShapeFaces> faces;
    };
    std::vector<Entry> last_, next_;
    std::size_t at_ = 0;
};

}  // namespace engine
