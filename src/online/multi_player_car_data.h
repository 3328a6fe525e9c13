#pragma once
// A bike as exchanged with the game server: the player's own and the opponent's.
#include <string>

#include <nlohmann/json_fwd.hpp>

struct MultiPlayerCarData {
    std::string CarModel;
    int CarPR = 0;
    int ColorID = 0;
    int DecalID = 0;
    int TireID = 0;
    float MaxSpeed = 0;
    float Braking = 0;
    float Handling = 0;
    float Acceleration = 0;
    float Nitro = 0;

    MultiPlayerCarData() = default;
    MultiPlayerCarData(std::string carModel, int carPR, int colorID, int decalID, int tireID, float maxSpeed,
                       float braking, float handling, float acceleration, float nitro);

    // The JSON writer's text, keys in field order.
    std::string toJson() const;
};

// Missing keys keep their defaults; a value of the wrong type throws nlohmann::json::exception.
void to_json(nlohmann::ordered_json& j, const MultiPlayerCarData& car);
void from_json(const nlohmann::json& j, MultiPlayerCarData& car);
