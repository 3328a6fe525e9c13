#pragma once
// The opponent's bike as the server sent it, checked against our catalogue before any
// resource is looked up by its name.
#include <vector>

#include "core/car_data.h"
#include "online/multi_player_car_data.h"
#include "runs/run_parts.h"

// A model outside the catalogue becomes the catalogue's first bike; a paint, decal or tyre
// number outside that bike's options becomes option 0. An empty catalogue gives no model.
OpponentBike checkedOpponentBike(const MultiPlayerCarData& sent, const std::vector<CarData>& catalogue);
