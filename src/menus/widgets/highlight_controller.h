#pragma once
// The tutorial spotlight: a dimmed screen with one element picked out, a title and a text.
#include <string>

#include "menus/widgets/menu_screen.h"

namespace engine::ui {
struct Graphic;
}

class HighlightController : public MenuScreen<HighlightController> {
public:
    static void show(engine::ui::Graphic* target, float radius, const std::string& title,
                     const std::string& description);
    void hide();

    static HighlightController& create(engine::World& world);
};
