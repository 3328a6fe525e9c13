#pragma once
// Finds a named child of an interface object and one of its components; a missing child is
// logged with a fixed text and yields nothing. The two-step form looks up objName, then
// childName below it (paths with "/").
#include <string_view>

#include "engine/core/object.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"

namespace get_child {
// The child at objName (then childName), or nullptr after logging
// "'<obj>' altında '<objName><ending>" (ending as "' <Text> bulunamadı !").
engine::Object* find(engine::Object& obj, std::string_view objName, std::string_view childName,
                     std::string_view componentName);
}  // namespace get_child

struct GetChild {
    template <class T>
    static T* Component(engine::Object& obj, std::string_view objName, std::string_view childName,
                        std::string_view componentName) {
        engine::Object* t = get_child::find(obj, objName, childName, componentName);
        return t ? t->getComponent<T>() : nullptr;
    }

    static engine::Object* Object(engine::Object& obj, std::string_view childName) {
        return Object(obj, childName, "");
    }
    static engine::Object* Object(engine::Object& obj, std::string_view objName, std::string_view childName) {
        return get_child::find(obj, objName, childName, "GameObject");
    }
// NOLINTBEGIN(bugprone-macro-parentheses): Name and Type stand for a function's and a type's names
#define LANESPLIT_GET_CHILD(Name, Type, Label)                                                              \
    static Type* Name(engine::Object& obj, std::string_view childName) { return Name(obj, childName, ""); } \
    static Type* Name(engine::Object& obj, std::string_view objName, std::string_view childName) {          \
        return Component<Type>(obj, objName, childName, Label);                                             \
    }
    // NOLINTEND(bugprone-macro-parentheses)
    LANESPLIT_GET_CHILD(RectTransform, engine::ui::RectTransform, "GameObject")
    LANESPLIT_GET_CHILD(Text, engine::ui::Text, "Text")
    LANESPLIT_GET_CHILD(Image, engine::ui::Image, "Image")
    LANESPLIT_GET_CHILD(RawImage, engine::ui::RawImage, "RawImage")
    LANESPLIT_GET_CHILD(Button, engine::ui::Button, "Button")
    LANESPLIT_GET_CHILD(Toggle, engine::ui::Toggle, "Toggle")
#undef LANESPLIT_GET_CHILD
    static engine::ui::Canvas* Canvas(engine::Object& obj, std::string_view childName) {
        return Component<engine::ui::Canvas>(obj, childName, "", "Canvas");
    }
    static engine::ui::Canvas* Widget(engine::Object& obj, std::string_view objName, std::string_view childName) {
        return Component<engine::ui::Canvas>(obj, objName, childName, "Canvas");
    }
};
