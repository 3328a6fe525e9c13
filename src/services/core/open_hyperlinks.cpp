/*
 * A click hands the current url to the platform's link opener.
 */
#include "services/core/open_hyperlinks.h"

#include "engine/platform/platform.h"

namespace Orvantis {

void OpenHyperlinks::onPointerClick(const engine::ui::PointerEvent&) { engine::Platform::current().links.open(url); }

}  // namespace Orvantis
