#include "riding/rider_controller.h"

#include <array>

#include "engine/core/transform.h"

namespace {
constexpr std::array<std::string_view, 3> headParts{"_helm", "streetbiker_head", "eye"};
}

bool RiderController::isHeadPart(std::string_view name) {
    for (std::string_view part : headParts)
        if (name.find(part) != std::string_view::npos) return true;
    return false;
}

void RiderController::start() {
    if (spinePivot) spinePos = spineBasePos = spinePivot->localPosition;
    placePelvis();
}

void RiderController::placePelvis() {
    if (!riderPelvis || !pelvisPivot) return;
    riderPelvis->setPosition(pelvisPivot->position());
    riderPelvis->setEulerAngles(pelvisPivot->eulerAngles());
}

void RiderController::HideRider(bool hide) {
    isVisible = !hide;
    for (engine::Object* r : renderers)
        if (r) r->setActive(isHeadPart(r->name) ? !hide : true);
}
