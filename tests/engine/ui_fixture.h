#pragma once
// A world with one 1280x720 canvas and helpers to add elements to it.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

struct UiWorld {
    engine::World world;
    engine::Object* root;
    UiWorld(const char* rootName = "menu") {
        engine::Screen::current() = engine::Screen{};
        root = world.createObject(rootName);
        root->addComponent<engine::ui::Canvas>();
    }
    // A fixed-size element whose top-left corner sits at pos (pixels at 1280x720).
    static engine::Object* element(engine::Object* parent, const char* name, glm::vec2 pos, glm::vec2 size) {
        engine::Object* o = parent->createChild(name);
        o->addComponent<engine::ui::RectTransform>().setAnchored({0, 0}, pos, size, {0, 0});
        return o;
    }
    static engine::ui::Button& button(engine::Object* parent, const char* name, glm::vec2 pos, glm::vec2 size,
                                      int* clicks) {
        engine::Object* o = element(parent, name, pos, size);
        o->addComponent<engine::ui::Image>();
        auto& b = o->addComponent<engine::ui::Button>();
        b.onClick.add([clicks] { ++*clicks; });
        return b;
    }
};
