#pragma once
// The A/B test debug panel ("ABTestCanvas"): every test with the device's group, whether a
// tester pinned it, and a close button.
#include "engine/core/behaviour.h"

namespace engine::ui {
struct Text;
}

namespace Orvantis {

class ABTestPanel : public engine::Behaviour {
public:
    engine::ui::Text* list = nullptr;

    void start() override { refresh(); }
    void onDestroy() override;
    void refresh();
};

}  // namespace Orvantis
