/*
 * Builds the debug panel through a builder registered as "ABTestCanvas", which loads the layout,
 * attaches the component and hands it the rows container. Then start makes one row per test. Rows,
 * labels and tests share an index, which a button press passes to pinNext; that changes the pin
 * through Analytics and rewrites the labels.
 */
#include "services/analytics/ab_test_panel.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/load_hooks.h"
#include "engine/core/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "engine/ui/rect_transform.h"
#include "services/analytics/analytics.h"

namespace Orvantis {
namespace {

constexpr float kRowHeight = 56;

engine::Object* build(engine::World& world, engine::Object* parent) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/ab_test_canvas.json", parent);
    auto& panel = root->addComponent<ABTestPanel>();
    // Has to be set before start runs, which builds nothing when it is null.
    panel.rows = engine::ui::find(*root, "container/rows");
    if (auto* close = engine::ui::get<engine::ui::Button>(*root, "container/close"))
        close->onClick.add([] { Analytics::HideABTestPanel(); });
    return root;
}

const bool registered =
    engine::LoadHooks::add(engine::LoadPhase::BeforeFirstScene, [] { engine::Resources::add("ABTestCanvas", &build); });

engine::ui::Text& addText(engine::Object& o, float fontSize, engine::ui::TextAlignment alignment) {
    auto& t = o.addComponent<engine::ui::Text>();
    t.fontSize = fontSize;
    t.alignment = alignment;
    // Text must not take the press meant for the button beneath it, as with "Pin next".
    t.raycastTarget = false;
    return t;
}

}  // namespace

void ABTestPanel::start() {
    if (!rows) return;
    const auto& tests = Analytics::GetABTests();
    if (tests.empty()) {
        addText(*rows->createChild("empty"), 26, engine::ui::TextAlignment::Top).text = "No A/B tests";
        return;
    }
    for (std::size_t i = 0; i < tests.size(); ++i) {
        engine::Object* row = rows->createChild("row" + std::to_string(i));
        // Row centres lie one row height apart: 28, 84 and 140 for the first three.
        row->addComponent<engine::ui::RectTransform>().setAnchored({0.5f, 0.0f}, {0, kRowHeight * (0.5f + i)},
                                                                   {700, kRowHeight});
        engine::Object* label = row->createChild("label");
        label->addComponent<engine::ui::RectTransform>().setAnchored({0.0f, 0.5f}, {250, 0}, {500, kRowHeight});
        labels_.push_back(&addText(*label, 26, engine::ui::TextAlignment::Left));
        engine::Object* pin = row->createChild("pin");
        pin->addComponent<engine::ui::RectTransform>().setAnchored({1.0f, 0.5f}, {-80, 0}, {150, kRowHeight - 10});
        pin->addComponent<engine::ui::Image>().color = {0.42f, 0.42f, 0.42f, 1};
        // Captures the index, not the test, so each press looks the test up afresh.
        pin->addComponent<engine::ui::Button>().onClick.add([this, i] { pinNext(i); });
        addText(*pin->createChild("label"), 24, engine::ui::TextAlignment::Center).text = "Pin next";
    }
    // The labels have no text until this call.
    refresh();
}

void ABTestPanel::refresh() {
    auto& tests = Analytics::GetABTests();
    for (std::size_t i = 0; i < labels_.size() && i < tests.size(); ++i)
        labels_[i]->text = fmt::format("{}: group {}{}", tests[i].Name, tests[i].GroupID(),
                                       tests[i].CustomGroupID() >= 0 ? " (pinned)" : "");
}

void ABTestPanel::pinNext(std::size_t test) {
    auto& tests = Analytics::GetABTests();
    if (test >= tests.size()) return;
    const int pinned = tests[test].CustomGroupID();
    // With GroupCount 2, presses go from no pin to 0, 1, 2 and then back to no pin. Any negative
    // value counts as no pin.
    const int next = pinned < 0 ? 0 : pinned + 1;
    if (next > tests[test].GroupCount)
        Analytics::ClearOverrideGroupForABTest(tests[test].Name);
    else
        Analytics::OverrideGroupForABTest(tests[test].Name, next);
    refresh();
}

void ABTestPanel::onDestroy() {
    // Clears the shared pointer only if it still names this panel, so destroying an old panel does
    // not lose a newer one.
    if (Analytics::_abTestPanel == &object()) Analytics::_abTestPanel = nullptr;
}

}  // namespace Orvantis
