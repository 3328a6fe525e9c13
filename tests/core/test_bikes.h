#pragma once
#include <string>

#include "core/car_data.h"

// A bike with the given price and one option of each kind.
inline CarData testBike(std::string model, int price) {
    CarData car;
    car.model = std::move(model);
    car.price = price;
    car.availableColors.resize(1);
    car.availableDecals.resize(1);
    car.availableTires.resize(1);
    return car;
}
