/*
 * Settles one shared target frame rate after the first scene, then has scene loads, resumes and
 * advert closings call apply(), which writes it to the display settings again.
 */
#include "services/core/set_frame_rate.h"

#include <spdlog/spdlog.h>

#include "engine/core/display_settings.h"
#include "engine/core/load_hooks.h"
#include "engine/core/world.h"
#include "services/ads/mn_events.h"
#include "services/core/app.h"

namespace Orvantis::Utilities {
namespace {
const bool registered = engine::LoadHooks::add(engine::LoadPhase::AfterFirstScene, &SetFrameRate::Register);
}

void SetFrameRate::Register() {
    // A positive value set earlier is kept. Starting from 0, a screen that reports 120 gives 120,
    // and one that reports 0 gives 60.
    if (targetFrameRate <= 0) targetFrameRate = engine::DisplaySettings::current().refreshRate;
    if (targetFrameRate <= 0) targetFrameRate = 60;
    spdlog::debug("InitFrameRate:{}", targetFrameRate);
    apply();
    subscriptions_.clear();
    if (engine::World::exists())
        subscriptions_.push_back(engine::World::current().sceneLoaded.subscribe([](const std::string&) { apply(); }));
    subscriptions_.push_back(App::OnApplication_Pause.subscribe([](bool paused) {
        if (!paused) apply();
    }));
    subscriptions_.push_back(MnEvents::OnClose_Interstitial.subscribe([](bool) { apply(); }));
    subscriptions_.push_back(MnEvents::OnClose_Rewarded.subscribe([](bool) { apply(); }));
}

// The fallbacks in Register do not run here: the value goes to the engine as given.
void SetFrameRate::setTargetFrameRate(int value) {
    targetFrameRate = value;
    apply();
}

void SetFrameRate::apply() { engine::DisplaySettings::current().targetFrameRate = targetFrameRate; }

}  // namespace Orvantis::Utilities
