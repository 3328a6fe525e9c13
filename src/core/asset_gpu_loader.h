#pragma once
// Hands the scene objects to warm up to the graphics warm-up, in order.
#include <vector>

#include "engine/core/behaviour.h"

class AssetGPULoader : public engine::Behaviour {
public:
    std::vector<engine::Object*> preloadObjs;

    void start() override;
};
