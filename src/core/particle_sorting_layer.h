#pragma once
// Puts a particle object's shared material at a fixed place in the drawing order of
// see-through things (smoke over the sky, sparks over smoke).
#include "engine/core/behaviour.h"

class ParticleSortingLayer : public engine::Behaviour {
public:
    int renderQueue = 3000;

    void start() override;
};
