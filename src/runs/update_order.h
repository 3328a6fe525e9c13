#pragma once
#include "engine/core/update_order.h"

// The order the run's objects update in each frame (see update_order.cpp).
engine::UpdateOrder runUpdateOrder();
