/*
 * Builds the clickable points of a map picture as small trees of engine objects and recolours them
 * later. The two functions are tied by the child names "line", "line/rise", "selected" and "bg":
 * one creates them, the other looks them up, so a renamed child would silently stop being painted.
 */
#include "career/map/race_point.h"

#include <cmath>
#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr float kPointSize = 56.0f;
}

engine::Object* buildRacePoint(engine::Object& holder, const std::string& name, const std::string& label,
                               glm::vec2 place, std::optional<glm::vec2> next) {
    engine::Object* p = holder.createChild(name);
    p->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, place, {kPointSize, kPointSize});
    // Fully transparent. The graphics on the children turn raycastTarget off and leave the whole
    // square of the point to this one.
    p->addComponent<engine::ui::Image>().color = glm::vec4(0.0f);
    auto& toggle = p->addComponent<engine::ui::Toggle>();
    if (auto* group = holder.getComponent<engine::ui::ToggleGroup>()) toggle.setGroup(group);
    if (next) {
        // Drawn as two bars, along and then across, since our panels do not turn.
        const glm::vec2 d = *next - place;
        // Created before the plate so that it lies under it. For a next point 60 right and 40 up,
        // this bar is 60 by 6, and the rise at its far end is 6 by 46; the extra 6 closes the
        // corner.
        engine::Object* line = p->createChild("line");
        line->addComponent<engine::ui::RectTransform>().setAnchored({0.5f, 0.5f}, {d.x * 0.5f, 0}, {std::abs(d.x), 6},
                                                                    {0.5f, 0.5f});
        line->addComponent<engine::ui::Image>().raycastTarget = false;
        engine::Object* rise = line->createChild("rise");
        rise->addComponent<engine::ui::RectTransform>().setAnchored({d.x >= 0 ? 1.0f : 0.0f, 0.5f}, {0, d.y * 0.5f},
                                                                    {6, std::abs(d.y) + 6}, {0.5f, 0.5f});
        rise->addComponent<engine::ui::Image>().raycastTarget = false;
    }
    // The ring is 64 wide and the plate 50, so 7 units of ring show on each side. The ring must be
    // created first to lie underneath.
    for (auto [child, size] : {std::pair{"selected", kPointSize + 8}, std::pair{"bg", kPointSize - 6}}) {
        engine::Object* o = p->createChild(child);
        o->addComponent<engine::ui::RectTransform>().setAnchored({0.5f, 0.5f}, {0, 0}, {size, size});
        o->addComponent<engine::ui::Image>().raycastTarget = false;
    }
    engine::Object* icon = p->createChild("icon");
    icon->addComponent<engine::ui::RectTransform>().setAnchored({0.5f, 0.5f}, {0, 0},
                                                                {kPointSize - 10, kPointSize - 10});
    auto& text = icon->addComponent<engine::ui::Text>();
    text.text = label;
    text.fontSize = 24;
    text.bestFit = true;
    text.raycastTarget = false;
    return p;
}

// Parts that are absent are skipped, as with the last point of a map, which has no line.
void paintRacePoint(engine::Object& point, glm::vec4 plate, glm::vec4 line) {
    for (const auto& [part, colour] :
         {std::pair{"bg", plate}, std::pair{"selected", plate}, std::pair{"line", line}, std::pair{"line/rise", line}})
        if (engine::Object* o = point.find(part))
            if (auto* image = o->getComponent<engine::ui::Image>()) image->color = colour;
}
