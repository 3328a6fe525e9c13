/*
 * Looks up objName and, if childName is given, that name below it; a miss at either step logs the
 * starting object's name and returns nullptr.
 */
#include "menus/widgets/get_child.h"

#include <string>

#include "core/x_debug.h"

namespace get_child {

engine::Object* find(engine::Object& obj, std::string_view objName, std::string_view childName,
                     std::string_view componentName) {
    engine::Object* t = obj.find(objName);
    if (t && !childName.empty()) t = t->find(childName);
    if (!t)
        xDebug::LogError("'" + obj.name + "' altında '" + std::string(objName) + "' <" + std::string(componentName) +
                         "> bulunamadı !");
    return t;
}

}  // namespace get_child
