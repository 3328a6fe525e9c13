#pragma once
// Markers the layer's components put on their fields for the content tools: what a field
// holds. They do nothing while the game runs.
#include <optional>
#include <typeindex>

namespace Orvantis {

struct LayerAttribute {};      // the field holds a layer number
struct LayerMaskAttribute {};  // the field holds a layer mask
// The field refers to a component of the object itself.
struct OwnComponentAttribute {
    std::optional<std::type_index> type;  // the component's type, or none
    bool findAutomatically = false;
};

}  // namespace Orvantis
