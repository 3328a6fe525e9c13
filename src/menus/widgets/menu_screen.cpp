/*
 * Turns a layout file into a closed menu screen and gives its buttons their actions. The root that
 * buildLayout returns is what onClick then searches by path, so the build comes first. A layout
 * without a canvas, title, container or button at the expected place is accepted, and that step is
 * skipped.
 */
#include "menus/widgets/menu_screen.h"

#include "core/audio_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/interface_sound.h"

namespace menu_screen {

engine::Object& buildLayout(engine::World& world, std::string_view name, std::string_view layout,
                            std::string_view titleTerm, int layer) {
    engine::Object* root = engine::ui::loadLayout(world, layout);
    root->name = name;
    if (auto* canvas = root->getComponent<engine::ui::Canvas>()) canvas->sortOrder = layer;
    if (!titleTerm.empty())
        if (auto* title = engine::ui::get<engine::ui::Text>(*root, "container/title"))
            title->localize(std::string(titleTerm));
    if (engine::Object* container = engine::ui::find(*root, "container")) container->setActive(false);
    return *root;
}

void onClick(engine::Object& root, std::string_view path, std::function<void()> action) {
    if (auto* b = engine::ui::get<engine::ui::Button>(root, path)) b->onClick.add(std::move(action));
}

void returnHome() {
    playInterfaceSound(AudioType::UI_BACK);
    // The state is set first because the display call takes no argument saying which screen to
    // show.
    MenuController::menuState = MenuState::PLAYNOWSCREEN;
    MenuController::displayActiveScreen();
}

}  // namespace menu_screen
