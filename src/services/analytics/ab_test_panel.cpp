#include "services/analytics/ab_test_panel.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/load_hooks.h"
#include "engine/core/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "services/analytics/analytics.h"

namespace Orvantis {
namespace {

engine::Object* build(engine::World& world, engine::Object* parent) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/ab_test_canvas.json", parent);
    auto& panel = root->addComponent<ABTestPanel>();
    panel.list = engine::ui::get<engine::ui::Text>(*root, "container/list");
    if (auto* close = engine::ui::get<engine::ui::Button>(*root, "container/close"))
        close->onClick.add([] { Analytics::HideABTestPanel(); });
    return root;
}

const bool registered = engine::LoadHooks::add(engine::LoadPhase::BeforeFirstScene,
                                               [] { engine::Resources::add("ABTestCanvas", &build); });

}  // namespace

void ABTestPanel::refresh() {
    if (!list) return;
    std::string text;
    for (ABTest& test : Analytics::GetABTests())
        text += fmt::format("{}: group {}{}\n", test.Name, test.GroupID(), test.CustomGroupID() >= 0 ? " (pinned)" : "");
    list->text = text.empty() ? "No A/B tests" : text;
}

void ABTestPanel::onDestroy() {
    if (Analytics::_abTestPanel == &object()) Analytics::_abTestPanel = nullptr;
}

}  // namespace Orvantis
