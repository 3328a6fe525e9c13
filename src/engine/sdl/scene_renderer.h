#pragma once
// Draws the scene from the main camera with SDL_RenderGeometry: mesh shapes as lit,
// fogged polygons in painter's order, then particles. The same code draws into a
// window or an off-screen surface.
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/sdl/kept_view.h"
#include "engine/sdl/particle_simulator.h"
#include "engine/sdl/scene_lighting.h"
#include "engine/sdl/shape_faces.h"

namespace engine {

class World;
struct Camera;
struct MeshShape;
class FaceBuilder;

class SceneRenderer {
public:
    // A renderer that draws one picture only need not keep the shapes' faces for the next.
    enum class Keep { Shapes, Nothing };
    explicit SceneRenderer(Keep keep = Keep::Shapes);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Simulates particles by dt, then draws `world` into `renderer` at w x h pixels, seen from
    // `camera` (nullptr = the main camera). The background keeps the camera's alpha. While a
    // panel hides the screen, the main camera's picture is drawn once and then shown again.
    void draw(SDL_Renderer* renderer, int width, int height, World& world, float dt, const Camera* camera = nullptr);

    // Moves the particles on by dt without drawing (headless runs that take pictures).
    void simulate(World& world, float dt);

    // Triangles submitted by the last draw (for benchmarks and checks).
    std::size_t lastTriangleCount() const { return lastTriangles_; }

    // What one draw handed to SDL: the clear colour and each geometry call with its blend mode.
    struct Batch {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool blend = false;
    };
    struct Submitted {
        SDL_Color clear{0, 0, 0, 255};
        std::vector<Batch> batches;
    };
    // Keeps a copy of what each draw submits (the benchmarks replay it as their baseline).
    void keepSubmitted(bool keep) { keepSubmitted_ = keep; }
    const Submitted& lastSubmitted() const { return submitted_; }

private:
    bool keepShapes_;
    LightTracker lights_;
    KeptShapes shapes_;
    ShapeFaces loose_;
    KeptView kept_;
    std::unique_ptr<FaceBuilder> builder_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    ParticleSimulator particles_;
    std::size_t lastTriangles_ = 0;
    bool keepSubmitted_ = false;
    Submitted submitted_;
};

}  // namespace engine
