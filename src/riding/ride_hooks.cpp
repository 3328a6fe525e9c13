/*
 * Keeps one installed hooks pointer, not owned, and falls back to static defaults.
 */
#include "riding/ride_hooks.h"

namespace {
RideHooks& defaults() {
    static RideHooks d;
    return d;
}
RideHooks* installed = nullptr;
}  // namespace

RideHooks& RideHooks::get() { return installed ? *installed : defaults(); }
void RideHooks::install(RideHooks* hooks) { installed = hooks; }
