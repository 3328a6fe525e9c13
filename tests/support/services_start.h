#pragma once
// The services layer starts itself on a world's first scene load (its load hooks). A fixture
// that builds its objects by hand loads an empty first scene here, as a new process would.
// With adverts, the mediation is started as the menu does before any run, and an advert of
// each kind is loaded when this returns.
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "services/facades/manager_ads.h"
#include "services/process_state.h"

namespace test {

inline void startServices(engine::World& world, bool adverts = false) {
    Orvantis::resetProcessState();
    engine::Scenes::add("services_start", [](engine::World&) {});
    world.loadSceneNow("services_start");
    if (!adverts) return;
    ManagerAds::Init();
    for (int frame = 0; frame < 84; ++frame) world.frame(1.0f / 60);  // 10 frames, then 1 s of loading
}

}  // namespace test
