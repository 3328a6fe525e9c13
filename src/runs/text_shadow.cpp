/*
 * Teaches the layout reader to build a TextShadow from a record.
 */
#include "runs/text_shadow.h"

#include "engine/ui/layout.h"

void registerTextShadow() {
    // A static local is initialised once, so later calls register nothing.
    static const bool registered = [] {
        engine::ui::registerComponentType("Shadow",
                                          [](engine::Object& o, engine::data::Record& r, engine::ui::LayoutContext&) {
                                              auto& s = o.addComponent<TextShadow>();
                                              // A missing key keeps the component's default:
                                              // black, offset by (2, -2).
                                              s.effectColor = r.opt<glm::vec4>("color", s.effectColor);
                                              s.effectDistance = r.opt<glm::vec2>("distance", s.effectDistance);
                                          });
        return true;
    }();
    (void)registered;
}
