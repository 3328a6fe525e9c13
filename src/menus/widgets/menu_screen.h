#pragma once
// What every menu screen shares: its container (open exactly when active), the scene's
// instance, and a build from a layout in data/ui with its title and back button.
#include <functional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace menu_screen {
// Layers of the menu's canvases, bottom to top.
enum Layer : int { FullScreen = 10, TopBar = 20, Dialog = 30, Coach = 40, Loading = 90 };

// Loads the layout under a new root of that name with a canvas of that layer, sets "container/title" to
// the term and closes the container. Throws data::ContentError for a broken layout.
engine::Object& buildLayout(engine::World& world, std::string_view name, std::string_view layout,
                            std::string_view titleTerm, int layer);
void onClick(engine::Object& root, std::string_view path, std::function<void()> action);
// The back of a full-screen menu: the back sound, then the home screen.
void returnHome();
}  // namespace menu_screen

template <class T>
class MenuScreen : public engine::Behaviour {
public:
    engine::Object* container = nullptr;

    static T* instance() {
        if (!_instance && engine::World::exists())
            _instance = engine::World::current().template findObjectOfType<T>(true);
        return _instance;
    }
    // The screen is open exactly when its container is active.
    static bool isOpen() {
        const T* self = instance();
        return self && self->container && self->container->activeSelf();
    }

    void awake() override { _instance = static_cast<T*>(this); }
    void onDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

protected:
    // A screen with the shared frame of data/ui/menu_screen.json; "container/back" calls onBack
    // (a screen without one passes nullptr).
    static T& build(engine::World& world, std::string_view name, std::string_view titleTerm, int layer,
                    void (T::*onBack)(), std::string_view layout = "ui/menu_screen.json") {
        engine::Object& root = menu_screen::buildLayout(world, name, layout, titleTerm, layer);
        T& screen = root.addComponent<T>();
        screen.container = root.find("container");
        if (onBack) menu_screen::onClick(root, "container/back", [&screen, onBack] { (screen.*onBack)(); });
        return screen;
    }
    void setShown(bool on) {
        if (container) container->setActive(on);
    }

private:
    static inline T* _instance = nullptr;
};
