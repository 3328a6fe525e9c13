#pragma once
// A clickable interface element that opens its web address with the system (only http and
// https addresses are opened).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer.h"

namespace Orvantis {

class OpenHyperlinks : public engine::Behaviour, public engine::ui::PointerHandler {
public:
    std::string url;
    void onPointerClick(const engine::ui::PointerEvent&) override;
};

}  // namespace Orvantis
