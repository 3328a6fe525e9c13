#pragma once
// Greys interface images out (a locked choice) and back.
#include <string>
#include <vector>

#include "engine/core/object.h"

struct UIDesaturate {
    static void Desaturate(engine::Object& obj);
    static void Saturate(engine::Object& obj);
    // Direct children of rootObj with one of the names; deeper ones are not visited.
    static void DesaturateChilds(engine::Object& rootObj, const std::vector<std::string>& childNames);
    static void SaturateChilds(engine::Object& rootObj, const std::vector<std::string>& childNames);
};
