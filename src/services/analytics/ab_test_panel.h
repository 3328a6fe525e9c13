#pragma once
// The A/B test debug panel ("ABTestCanvas"): a row for every test with the device's group and
// a button that pins the next group by hand (after the last one, the pin is cleared), and a
// close button.
#include <vector>

#include "engine/core/behaviour.h"

namespace engine::ui {
struct Text;
}

namespace Orvantis {

class ABTestPanel : public engine::Behaviour {
public:
    engine::Object* rows = nullptr;

    void start() override;
    void onDestroy() override;
    void refresh();
    void pinNext(std::size_t test);

private:
    std::vector<engine::ui::Text*> labels_;
};

}  // namespace Orvantis
