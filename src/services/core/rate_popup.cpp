/*
 * Registers a builder for the "RateCanvas" resource and runs the popup made from it. Show()
 * instantiates the resource, and the builder wires its buttons to StarClicked and NoThanksClicked.
 * Both destroy the object, and onDestroy then clears instance so that Show() can open another.
 */
#include "services/core/rate_popup.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/load_hooks.h"
#include "engine/core/resources.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "services/core/orvantis_settings.h"

namespace Orvantis::Utilities {
namespace {

engine::Object* build(engine::World& world, engine::Object* parent) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/rate_canvas.json", parent);
    auto& popup = root->addComponent<RatePopup>();
    // Each handler copies its own stars value, star1 giving 1 and star5 giving 5; a button the
    // layout lacks is skipped.
    for (int stars = 1; stars <= 5; ++stars)
        if (auto* star = engine::ui::get<engine::ui::Button>(*root, "container/stars/star" + std::to_string(stars)))
            star->onClick.add([&popup, stars] { popup.StarClicked(stars); });
    if (auto* no = engine::ui::get<engine::ui::Button>(*root, "container/nothanks"))
        no->onClick.add([&popup] { popup.NoThanksClicked(); });
    return root;
}

const bool registered =
    engine::LoadHooks::add(engine::LoadPhase::BeforeFirstScene, [] { engine::Resources::add("RateCanvas", &build); });

}  // namespace

void RatePopup::Show() {
    if (instance) return;
    if (engine::Object* root = engine::Resources::instantiate("RateCanvas")) instance = root->getComponent<RatePopup>();
}

void RatePopup::StarClicked(int stars) {
    if (stars >= 4) {
        const OrvantisSettings* s = OrvantisSettings::ins();
        // The id is appended with no separator, so StoreLink has to end just where the id begins.
        // Without a link the popup still closes.
        if (s && !s->StoreLink.empty())
            engine::Platform::current().links.open(s->StoreLink + s->ApplicationID);
        else
            spdlog::error("RatePopup: no store link in the settings");
    }
    object().destroy();
}

void RatePopup::NoThanksClicked() { object().destroy(); }

void RatePopup::onDestroy() {
    // A popup that is no longer the current one leaves the newer pointer alone.
    if (instance == this) instance = nullptr;
}

}  // namespace Orvantis::Utilities
