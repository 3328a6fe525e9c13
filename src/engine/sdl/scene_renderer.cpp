#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_settings.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/text_mesh.h"
#include "engine/sdl/pixel_format.h"
#include "engine/sdl/scene_lighting.h"
#include "engine/sdl/shape_faces.h"
#include "engine/ui/screen_cover.h"

namespace engine {

namespace {

constexpr float kSolidParticlePixels = 4.0f;

struct ViewPoint {
    glm::vec3 view;  // camera space: x right, y up, z depth (forward)
    SDL_Color color;
};

// One polygon to draw, sorted back to front.
struct Face {
    int layer;  // 0 = ground, drawn first; 1 = everything else
    float key;  // layer 0: height then distance; layer 1: distance
    float key2;
    int first;  // into the polygon point store
    int count;
    bool blend;
    const RenderTexture* picture = nullptr;  // drawn with this texture's pixels
};

// v in [0, 1] to 0-255, rounded half away from zero as std::lround does, without its call.
Uint8 channel(float v) {
    const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(x >= 0.5f)) return 0;  // NaN too, as lround's result cast down
    const int whole = static_cast<int>(x);
    return static_cast<Uint8>(whole + (x - static_cast<float>(whole) >= 0.5f));
}

SDL_Color toColor(const glm::vec3& c, float a) { return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(a)}; }

// Sutherland-Hodgman against depth >= near.
int clipNear(const ViewPoint* in, int n, ViewPoint* out, float nearZ) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ViewPoint& a = in[i];
        const ViewPoint& b = in[(i + 1) % n];
        const bool ain = a.view.z >= nearZ, bin = b.view.z >= nearZ;
        if (ain) out[m++] = a;
        if (ain != bin) {
            const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
            ViewPoint v;
            v.view = glm::mix(a.view, b.view, t);
            auto lerp = [t](Uint8 x, Uint8 y) {
                return static_cast<Uint8>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
            };
            v.color = {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
                       lerp(a.color.a, b.color.a)};
            out[m++] = v;
        }
    }
    return m;
}

}  // namespace

// Builds one draw's polygons. Kept by the renderer from draw to draw, so its stores keep their
// room instead of growing anew each frame.
class FaceBuilder {
public:
    // Starts a draw seen from cam into w x h pixels.
    void start(const Camera& cam, int w, int h, const Lighting& lighting) {
        lighting_ = &lighting;
        width_ = static_cast<float>(w);
        height_ = static_cast<float>(h);
        faces_.clear();
        points_.clear();
        const Transform& t = cam.transform();
        eye_ = t.position();
        right_ = t.right();
        up_ = t.up();
        fwd_ = t.forward();
        nearZ_ = std::max(cam.nearClip, 0.01f);
        farZ_ = std::max(cam.farClip, nearZ_ + 0.01f);
        // Same projection as glm::perspective; the y scale is the focal length in NDC.
        const glm::mat4 proj =
            glm::perspective(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)), width_ / height_, nearZ_, farZ_);
        focalX_ = proj[0][0];
        focalY_ = proj[1][1];
        sideX_ = std::sqrt(focalX_ * focalX_ + 1.0f);
        sideY_ = std::sqrt(focalY_ * focalY_ + 1.0f);
    }

    glm::vec3 toView(const glm::vec3& p) const {
        const glm::vec3 d = p - eye_;
        return {glm::dot(d, right_), glm::dot(d, up_), glm::dot(d, fwd_)};
    }

    // A planar face, tiled; n = its world normal towards the eye.
    void quad(FaceTiles& f, const glm::vec3& n, const glm::vec4& color, bool emissive, int layer, float sortDistance) {
        if (outsideView({f.a, f.b, f.a + f.u + f.v, f.d})) return;
        const int nu = f.nu, nv = f.nv;
        const auto stride = static_cast<std::size_t>(nu) + 1;
        views_.resize(f.points.size());
        sides_.resize(f.points.size());
        for (std::size_t k = 0; k < f.points.size(); ++k) {
            views_[k] = toView(f.points[k]);
            sides_[k] = sidesOf(views_[k]);
        }
        // Tiles wholly past one side of the view are left out; only their corners are shaded.
        visible_.assign(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv), 0);
        needed_.assign(f.points.size(), 0);
        bool any = false;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const std::size_t c = static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i);
                const std::array<std::size_t, 4> at{c, c + 1, c + stride + 1, c + stride};
                if (sides_[at[0]] & sides_[at[1]] & sides_[at[2]] & sides_[at[3]]) continue;
                visible_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nu) + static_cast<std::size_t>(i)] = 1;
                for (std::size_t k : at) needed_[k] = 1;
                any = true;
            }
        if (!any) return;
        bool moving = false;  // a moving light reaches the face: the kept sum will not do
        if (!emissive) {
            f.lightSteady(*lighting_, n);
            // Steady and moving lights that reach the face, in the world's order, as the sum
            // has always been taken: steady ones by their slot in f.cast, moving ones by ~index.
            order_.clear();
            std::size_t s = 0;
            for (int at : lighting_->movingAt) {
                if (!lighting_->lights[static_cast<std::size_t>(at)].reaches(f.centre, f.radius)) continue;
                for (; s < f.steadyNear.size() && lighting_->steadyAt[static_cast<std::size_t>(f.steadyNear[s])] < at;
                     ++s)
                    order_.push_back(static_cast<int>(s));
                order_.push_back(~at);
                moving = true;
            }
            if (moving)
                for (; s < f.steadyNear.size(); ++s) order_.push_back(static_cast<int>(s));
        }
        const glm::vec3 base(color);
        const RenderSettings& rs = *lighting_->settings;
        const std::size_t steadyCount = f.steadyNear.size();
        // Colours at the tile corners, shared between neighbouring tiles.
        corners_.resize(f.points.size());
        for (std::size_t k = 0; k < f.points.size(); ++k) {
            if (!needed_[k]) continue;
            const glm::vec3& p = f.points[k];
            glm::vec3 c = base;
            if (!emissive && !moving) {
                c = base * f.steadySum[k];
            } else if (!emissive) {
                glm::vec3 light = lighting_->ambient;
                const glm::vec3* cast = f.cast.data() + k * steadyCount;
                for (int o : order_)
                    // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): ~o of a negative o loses nothing
                    light += o >= 0 ? cast[o] : lighting_->lights[static_cast<std::size_t>(~o)].castAt(p, n);
                c = base * light;
            }
            c = glm::mix(c, rs.fogColor, fogFactor(rs, glm::distance(p, eye_)));
            corners_[k] = {views_[k], toColor(c, color.a)};
        }
        const float height = layer == 0 ? f.height() : 0.0f;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                if (!visible_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nu) + static_cast<std::size_t>(i)])
                    continue;
                const std::size_t c = static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i);
                const std::array<ViewPoint, 4> poly{corners_[c], corners_[c + 1], corners_[c + stride + 1],
                                                    corners_[c + stride]};
                float dist = sortDistance;
                if (layer == 0 || sortDistance < 0) {
                    glm::vec3 sum(0);
                    for (const auto& q : poly) sum += q.view;
                    dist = glm::length(sum * 0.25f);
                }
                emit(poly.data(), 4, layer, layer == 0 ? height : dist, dist, color.a < 0.999f);
            }
    }

    // A one-off quad a-b-d, not kept (the segments of a text).
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& d, const glm::vec3& n, const glm::vec4& color,
              bool emissive, int layer, float sortDistance) {
        loose_.layOut(a, b, d);
        quad(loose_, n, color, emissive, layer, sortDistance);
    }

    void emit(const ViewPoint* poly, int n, int layer, float key, float key2, bool blend) {
        std::array<ViewPoint, 12> kept;
        const ViewPoint* clipped = poly;  // a polygon wholly in front of the near plane stays as it is
        int m = n;
        bool front = true;
        for (int i = 0; i < n; ++i) front &= poly[i].view.z >= nearZ_;
        if (!front) {
            m = clipNear(poly, n, kept.data(), nearZ_);
            clipped = kept.data();
        }
        if (m < 3) return;
        bool anyInside = false;
        for (int i = 0; i < m; ++i) anyInside |= clipped[i].view.z <= farZ_;
        if (!anyInside) return;
        const int first = static_cast<int>(points_.size());
        // One colour per polygon: the software rasteriser fills a flat triangle several
        // times faster than a shaded one, and the tiles are small enough to carry the light.
        int sum[4] = {0, 0, 0, 0};
        for (int i = 0; i < m; ++i) {
            const SDL_Color& c = clipped[i].color;
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
        SDL_Color flat{static_cast<Uint8>(sum[0] / m), static_cast<Uint8>(sum[1] / m), static_cast<Uint8>(sum[2] / m),
                       static_cast<Uint8>(sum[3] / m)};
        if (picture_) flat = {255, 255, 255, flat.a};  // the picture as it is
        for (int i = 0; i < m; ++i) {
            const ViewPoint& p = clipped[i];
            SDL_Vertex v{};
            v.position.x = (0.5f + 0.5f * focalX_ * p.view.x / p.view.z) * width_;
            v.position.y = (0.5f - 0.5f * focalY_ * p.view.y / p.view.z) * height_;
            v.color = flat;
            points_.push_back(v);
        }
        if (picture_) spreadPicture(first);
        faces_.push_back({layer, key, key2, first, m, blend, picture_});
    }

    // A picture lies upright over its polygon as the eye sees it, like a screen facing the
    // viewer: what a mirror (whose picture is already turned) or a display shows.
    void spreadPicture(int first) {
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (auto it = points_.begin() + first; it != points_.end(); ++it) {
            lo = glm::min(lo, glm::vec2(it->position.x, it->position.y));
            hi = glm::max(hi, glm::vec2(it->position.x, it->position.y));
        }
        const glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-3f));
        for (auto it = points_.begin() + first; it != points_.end(); ++it)
            it->tex_coord = {(it->position.x - lo.x) / size.x, (it->position.y - lo.y) / size.y};
    }

    // Faces emitted until the next call show this picture (nullptr: plain colour).
    void showPicture(const RenderTexture* picture) { picture_ = picture; }

    // All corners behind the near plane, beyond the far plane or past one side of the view.
    bool outsideView(const std::array<glm::vec3, 4>& corners) const {
        std::array<glm::vec3, 4> view;
        for (std::size_t i = 0; i < 4; ++i) view[i] = toView(corners[i]);
        return outsideView(view[0], view[1], view[2], view[3]);
    }
    bool outsideView(const glm::vec3& q0, const glm::vec3& q1, const glm::vec3& q2, const glm::vec3& q3) const {
        return (sidesOf(q0) & sidesOf(q1) & sidesOf(q2) & sidesOf(q3)) != 0;
    }
    // One bit for each side of the view a point in view space lies past (behind the near
    // plane, beyond the far one, left, right, below, above): corners that share a bit leave
    // what they span out of view.
    unsigned char sidesOf(const glm::vec3& q) const {
        // Sides only for points in front: behind the eye the signs flip.
        const bool front = q.z > 0;
        return static_cast<unsigned char>((q.z < nearZ_) | (q.z > farZ_) << 1 | (front && q.x * focalX_ < -q.z) << 2 |
                                          (front && q.x * focalX_ > q.z) << 3 | (front && q.y * focalY_ < -q.z) << 4 |
                                          (front && q.y * focalY_ > q.z) << 5);
    }

    // A sphere wholly outside the view (behind, beyond or past a side).
    bool outsideView(const glm::vec3& centre, float radius) const {
        const glm::vec3 q = toView(centre);
        if (q.z + radius < nearZ_ || q.z - radius > farZ_) return true;
        // Distances to the side planes x * focal = +-z, whose normals are (+-focal, 0, -1).
        const float sx = sideX_, sy = sideY_;
        return (q.x * focalX_ - q.z) / sx > radius || (-q.x * focalX_ - q.z) / sx > radius ||
               (q.y * focalY_ - q.z) / sy > radius || (-q.y * focalY_ - q.z) / sy > radius;
    }

    // On-screen size in pixels of something `size` across at `distance`.
    float pixelsAcross(float size, float distance) const {
        return distance > 0 ? 0.5f * focalY_ * size / distance * height_ : height_;
    }

    const glm::vec3& eye() const { return eye_; }
    std::vector<Face>& faces() { return faces_; }
    std::vector<SDL_Vertex>& points() { return points_; }

private:
    const Lighting* lighting_ = nullptr;
    float width_ = 0, height_ = 0;
    glm::vec3 eye_{0.0f}, right_{0.0f}, up_{0.0f}, fwd_{0.0f};
    float nearZ_ = 0, farZ_ = 0, focalX_ = 0, focalY_ = 0;
    float sideX_ = 1, sideY_ = 1;  // lengths of the side planes' normals
    std::vector<glm::vec3> views_;
    std::vector<char> visible_, needed_;
    std::vector<unsigned char> sides_;
    std::vector<int> order_;
    std::vector<ViewPoint> corners_;
    FaceTiles loose_;
    std::vector<Face> faces_;
    std::vector<SDL_Vertex> points_;
    const RenderTexture* picture_ = nullptr;
};

namespace {

// A shape's faces that the eye can see; a shape that shows a picture (a mirror) maps its
// pixels over each face.
void addShape(FaceBuilder& fb, ShapeFaces& faces, const MeshShape& s) {
    if (fb.outsideView(faces.centre, faces.radius)) return;
    const RenderTexture* picture =
        s.picture && !s.picture->released && !s.picture->pixels.empty() ? s.picture.get() : nullptr;
    fb.showPicture(picture);
    if (s.kind == ShapeKind::Quad) {
        ShapeFace& f = faces.faces[0];
        const glm::vec3 n = glm::dot(f.normal, fb.eye() - f.tiles.a) < 0 ? -f.normal : f.normal;  // both sides
        fb.quad(f.tiles, n, s.color, s.emissive, f.ground ? 0 : 1, -1.0f);
    } else {
        // Boxes sort as a whole: their visible faces never overlap each other.
        const float dist = glm::distance(faces.centre, fb.eye());
        for (int i = 0; i < faces.count; ++i) {
            ShapeFace& f = faces.faces[static_cast<std::size_t>(i)];
            if (glm::dot(f.outward, fb.eye() - f.tiles.a) <= 0) continue;  // back face
            fb.quad(f.tiles, f.normal, s.color, s.emissive, f.ground ? 0 : 1, f.ground ? -1.0f : dist);
        }
    }
    fb.showPicture(nullptr);
}

// Seven segments a-g of a digit cell one unit tall and 0.6 wide, as (x0, y0, x1, y1).
constexpr float kSegW = 0.12f;
constexpr std::array<glm::vec4, 7> kSegments{{
    {0.0f, 1.0f - kSegW, 0.6f, 1.0f},                        // a: top
    {0.6f - kSegW, 0.5f, 0.6f, 1.0f},                        // b: top right
    {0.6f - kSegW, 0.0f, 0.6f, 0.5f},                        // c: bottom right
    {0.0f, 0.0f, 0.6f, kSegW},                               // d: bottom
    {0.0f, 0.0f, kSegW, 0.5f},                               // e: bottom left
    {0.0f, 0.5f, kSegW, 1.0f},                               // f: top left
    {0.0f, 0.5f - kSegW * 0.5f, 0.6f, 0.5f + kSegW * 0.5f},  // g: middle
}};
// Lit segments per character, bit i = segment a + i.
int segmentsOf(char c) {
    static constexpr std::array<int, 10> digits{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    if (c >= '0' && c <= '9') return digits[static_cast<std::size_t>(c - '0')];
    if (c == '-') return 0x40;
    return 0;
}

void addTextMesh(FaceBuilder& fb, const TextMesh& t) {
    const glm::mat4 m = t.transform().localToWorld();
    const float h = t.characterSize;
    glm::vec3 n = glm::normalize(glm::vec3(m * glm::vec4(0, 0, -1, 0)));
    const glm::vec3 at(m * glm::vec4(0, 0, 0, 1));
    if (glm::dot(n, fb.eye() - at) < 0) return;  // seen from behind
    auto rect = [&](float x0, float y0, float x1, float y1) {
        const glm::vec3 a(m * glm::vec4(x0, y0, 0, 1)), b(m * glm::vec4(x1, y0, 0, 1)), d(m * glm::vec4(x0, y1, 0, 1));
        fb.quad(a, b, d, n, t.color, true, 1, -1.0f);
    };
    float x = 0;
    for (char c : t.text) {
        if (c == '.' || c == ':') {
            rect(x, 0, x + kSegW * h, kSegW * h);
            if (c == ':') rect(x, 0.6f * h, x + kSegW * h, (0.6f + kSegW) * h);
            x += 0.3f * h;
            continue;
        }
        const int lit = segmentsOf(c);
        for (std::size_t i = 0; i < kSegments.size(); ++i)
            if (lit & (1 << i)) {
                const glm::vec4& sgm = kSegments[i];
                rect(x + sgm.x * h, sgm.y * h, x + sgm.z * h, sgm.w * h);
            }
        x += 0.8f * h;
    }
}

void addParticles(FaceBuilder& fb, const ParticleSimulator& sim, const std::vector<ParticleSystem*>& systems,
                  const Camera& cam) {
    const glm::vec3 right = cam.transform().right(), up = cam.transform().up();
    for (ParticleSystem* ps : systems) {
        const auto it = sim.emitters().find(ps);
        if (it == sim.emitters().end()) continue;
        const float h = ps->size * 0.5f;
        const SDL_Color hue = toColor(glm::vec3(ps->color), 1.0f);  // only the alpha fades
        for (const Particle& p : it->second.particles) {
            const float fade = 1.0f - p.age / p.lifetime;
            const SDL_Color col{hue.r, hue.g, hue.b, channel(ps->color.a * std::min(1.0f, fade * 2.0f))};
            const float dist = glm::distance(p.position, fb.eye());
            const bool blend = fb.pixelsAcross(ps->size, dist) > kSolidParticlePixels;
            if (ps->stretch > 0 && glm::length(p.velocity) * ps->stretch > ps->size) {
                // A streak: one thin triangle from where the particle was `stretch` seconds
                // ago to where it is, turned to face the eye; half the cost of a quad.
                const glm::vec3 tail = p.position - p.velocity * ps->stretch;
                if (fb.outsideView((tail + p.position) * 0.5f, 0.5f * glm::distance(tail, p.position) + h)) continue;
                const glm::vec3 side = glm::cross(p.velocity, fb.eye() - tail);
                const float len = glm::length(side);
                const glm::vec3 across = len > 1e-6f ? side * (h / len) : right * h;
                const std::array<ViewPoint, 3> streak{ViewPoint{fb.toView(tail - across), col},
                                                      ViewPoint{fb.toView(tail + across), col},
                                                      ViewPoint{fb.toView(p.position), col}};
                fb.emit(streak.data(), 3, 1, dist, dist, blend);
                continue;
            }
            if (fb.outsideView(p.position, h * std::numbers::sqrt2_v<float>)) continue;
            const std::array<ViewPoint, 4> poly{ViewPoint{fb.toView(p.position - right * h - up * h), col},
                                                ViewPoint{fb.toView(p.position + right * h - up * h), col},
                                                ViewPoint{fb.toView(p.position + right * h + up * h), col},
                                                ViewPoint{fb.toView(p.position - right * h + up * h), col}};
            // A speck of a few pixels looks the same solid, and solid fills cost far less.
            fb.emit(poly.data(), 4, 1, dist, dist, blend);
        }
    }
}

// What the scene draws, gathered in one pass over the world's components, in their order.
struct SceneParts {
    std::vector<Light*> lights;
    std::vector<MeshShape*> shapes;
    std::vector<TextMesh*> texts;
    std::vector<ParticleSystem*> particles;

    explicit SceneParts(World& world) {
        // The type first: the walk up the parents costs more, and many components are none of these.
        auto active = [](const Component* c) { return c->object().activeInHierarchy(); };
        for (Component* c : world.findObjectsOfType<Component>(true)) {
            if (auto* s = componentAs<MeshShape>(c)) {
                if (active(c)) shapes.push_back(s);
            } else if (auto* l = componentAs<Light>(c)) {
                if (active(c)) lights.push_back(l);
            } else if (auto* t = componentAs<TextMesh>(c)) {
                if (active(c)) texts.push_back(t);
            } else if (auto* ps = componentAs<ParticleSystem>(c)) {
                if (active(c)) particles.push_back(ps);
            }
        }
    }
};

// A sphere round everything a shape with this world matrix can cover.
std::pair<glm::vec3, float> boundsOf(const MeshShape& s, const glm::mat4& m) {
    const glm::vec3 centre(m * glm::vec4(s.offset, 1));
    const float radius =
        0.5f * (glm::length(glm::vec3(m[0])) * std::abs(s.size.x) + glm::length(glm::vec3(m[1])) * std::abs(s.size.y) +
                glm::length(glm::vec3(m[2])) * std::abs(s.size.z));
    return {centre, radius};
}

// The shape's faces (kept ones when `kept` is given) when it can be in view, else nullptr.
ShapeFaces* facesInView(KeptShapes* kept, ShapeFaces& loose, const FaceBuilder& fb, const MeshShape& s) {
    const glm::mat4& m = s.transform().localToWorld();
    ShapeFaces& faces = kept ? kept->of(s) : loose;
    if (kept && faces.matches(s, m)) return &faces;
    // A shape that moved is laid out again only when it can be seen.
    if (const auto [centre, radius] = boundsOf(s, m); fb.outsideView(centre, radius)) {
        faces.built = false;
        return nullptr;
    }
    faces.build(s, m);
    return &faces;
}

}  // namespace

SceneRenderer::SceneRenderer(Keep keep) : keepShapes_(keep == Keep::Shapes), builder_(std::make_unique<FaceBuilder>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::simulate(World& world, float dt) { particles_.step(world.findObjectsOfType<ParticleSystem>(), dt); }

void SceneRenderer::draw(SDL_Renderer* renderer, int width, int height, World& world, float dt, const Camera* camera) {
    const SceneParts parts(world);
    particles_.step(parts.particles, dt);
    lastTriangles_ = 0;
    const Camera* cam = camera ? camera : Camera::main();
    const glm::vec4 sky = cam ? cam->backgroundColor : glm::vec4(0, 0, 0, 1);
    const SDL_Color skyColor = toColor(glm::vec3(sky), sky.a);
    // The screen's camera draws into its pixel rect (the safe area); the rest stays black.
    const SDL_Rect full{0, 0, width, height};
    SDL_Rect view = full;
    if (!camera && cam && cam->pixelRect.z > 0 && cam->pixelRect.w > 0) {
        const SDL_Rect wanted{cam->pixelRect.x, cam->pixelRect.y, cam->pixelRect.z, cam->pixelRect.w};
        if (!SDL_IntersectRect(&wanted, &full, &view)) view = {0, 0, 0, 0};
        if (!SDL_RectEquals(&view, &full)) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderSetViewport(renderer, &view);
        }
    }
    const bool inset = !SDL_RectEquals(&view, &full);
    // Behind a panel that hides it, the scene stays as it was when the panel came up.
    const bool covered = !camera && cam && view.w > 0 && view.h > 0 && ui::screenCovered(world);
    if (!covered) kept_.forget();
    submitted_ = {skyColor, {}};
    if (covered && kept_.show(renderer, width, height, view)) {
        if (inset) SDL_RenderSetViewport(renderer, nullptr);
        return;
    }
    SDL_SetRenderDrawColor(renderer, skyColor.r, skyColor.g, skyColor.b, skyColor.a);
    if (inset) {
        const SDL_Rect local{0, 0, view.w, view.h};
        SDL_RenderFillRect(renderer, &local);
    } else {
        SDL_RenderClear(renderer);
    }
    if (!cam || view.w <= 0 || view.h <= 0) {
        if (inset) SDL_RenderSetViewport(renderer, nullptr);
        return;
    }
    const int targetWidth = width, targetHeight = height;
    width = view.w;
    height = view.h;

    const Lighting& lighting = lights_.gather(parts.lights, cam->transform().position());
    FaceBuilder& fb = *builder_;
    fb.start(*cam, width, height, lighting);
    shapes_.begin();
    for (MeshShape* s : parts.shapes)
        if (s->visible && s->color.a > 0)
            if (ShapeFaces* faces = facesInView(keepShapes_ ? &shapes_ : nullptr, loose_, fb, *s))
                addShape(fb, *faces, *s);
    shapes_.end();
    for (TextMesh* t : parts.texts)
        if (!t->text.empty()) addTextMesh(fb, *t);
    addParticles(fb, particles_, parts.particles, *cam);

    std::vector<Face>& faces = fb.faces();
    // Ground first, lowest layer first (markings over the road), then far to near.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.layer == 0 && a.key != b.key) return a.key < b.key;
        return a.key2 > b.key2;
    });

    const std::vector<SDL_Vertex>& pts = fb.points();
    vertices_.clear();
    indices_.clear();
    bool blending = false;
    const RenderTexture* picture = nullptr;
    // Pictures go up as textures once per draw.
    std::vector<std::pair<const RenderTexture*, std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>>> uploaded;
    auto textureOf = [&](const RenderTexture* p) -> SDL_Texture* {
        if (!p) return nullptr;
        for (const auto& [from, tex] : uploaded)
            if (from == p) return tex.get();
        SDL_Texture* tex = textureFromRgba(renderer, p->pixels.data(), p->width, p->height);
        uploaded.emplace_back(p, std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>(tex, &SDL_DestroyTexture));
        return tex;
    };
    auto flush = [&] {
        if (indices_.empty()) return;
        SDL_SetRenderDrawBlendMode(renderer, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, textureOf(picture), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        if (keepSubmitted_) submitted_.batches.push_back({vertices_, indices_, blending});
        lastTriangles_ += indices_.size() / 3;
        vertices_.clear();
        indices_.clear();
    };
    for (const Face& f : faces) {
        if (f.blend != blending || f.picture != picture) {
            flush();
            blending = f.blend;
            picture = f.picture;
        }
        const int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), pts.begin() + f.first, pts.begin() + f.first + f.count);
        for (int i = 1; i + 1 < f.count; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
    flush();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (covered) kept_.keep(renderer, targetWidth, targetHeight, view);
    if (inset) SDL_RenderSetViewport(renderer, nullptr);
}

}  // namespace engine
