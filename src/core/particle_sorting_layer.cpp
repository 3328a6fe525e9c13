/*
 * Copies renderQueue once, at start, to the particle system's material; without either it does
 * nothing.
 */
#include "core/particle_sorting_layer.h"

#include "engine/scene/material.h"
#include "engine/scene/particle_system.h"

void ParticleSortingLayer::start() {
    auto* particles = object().getComponent<engine::ParticleSystem>();
    if (particles && particles->material) particles->material->renderQueue = renderQueue;
}
