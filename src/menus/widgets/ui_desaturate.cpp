/*
 * Switches interface images between grey and normal by replacing their material name, either on
 * one object or on the named children of a root. The previous name is not stored, so neither
 * direction can bring it back.
 */
#include "menus/widgets/ui_desaturate.h"

#include <algorithm>

#include "engine/ui/graphics.h"

namespace {
void setMaterial(engine::Object& obj, const char* material) {
    if (auto* image = obj.getComponent<engine::ui::Image>()) image->material = material;
}
void setChildMaterials(engine::Object& root, const std::vector<std::string>& names, const char* material) {
    // Children sharing a listed name are all changed, and names without a matching child are
    // ignored.
    for (const auto& child : root.children())
        if (std::find(names.begin(), names.end(), child->name) != names.end()) setMaterial(*child, material);
}
}  // namespace

void UIDesaturate::Desaturate(engine::Object& obj) { setMaterial(obj, engine::ui::kDesaturatedMaterial); }
void UIDesaturate::Saturate(engine::Object& obj) { setMaterial(obj, ""); }

void UIDesaturate::DesaturateChilds(engine::Object& rootObj, const std::vector<std::string>& childNames) {
    setChildMaterials(rootObj, childNames, engine::ui::kDesaturatedMaterial);
}

void UIDesaturate::SaturateChilds(engine::Object& rootObj, const std::vector<std::string>& childNames) {
    setChildMaterials(rootObj, childNames, "");
}
