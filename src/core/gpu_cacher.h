#pragma once
// The graphics warm-up: objects queued here are drawn once each, one a frame, from a camera
// beside them, so what they need is ready before they are first seen. When the queue runs
// empty the scene's cinematic starts and the warm-up switches itself off.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
struct Camera;
struct RenderTexture;
}  // namespace engine

class GPUCacher : public engine::Behaviour {
public:
    static constexpr int kPictureSize = 128;

    engine::Camera* _camera = nullptr;
    std::vector<engine::Object*> _gameObjectQueue;

    static GPUCacher* instance();
    static void cache(engine::Object* object);
    bool isWarmingUp() const { return _isRoutineActive; }

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Task warmUp();
    void draw(engine::Object& object);

    bool _isRoutineActive = false;
    std::shared_ptr<engine::RenderTexture> picture_;
    static inline GPUCacher* _instance = nullptr;
};
