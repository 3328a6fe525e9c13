#pragma once
// The traffic's vehicle templates ("Traffic/" + name) and the spawner's list, read from
// data/traffic.json and checked at start.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "riding/ai_controller.h"
#include "riding/traffic_controller.h"

namespace engine {
class World;
class Object;
}  // namespace engine

struct VehicleTemplate {
    std::string name;
    AIType type = AIType::NORMAL;
    HornType hornType = HornType::SMALL;
    int level = 1;
    float minSpeed = 0, maxSpeed = 0;
    float accelerationRate = 0.5f, brakeRate = 1, skidAngle = 5;
    float halfLength = 2, halfWidth = 0.9f, height = 1.4f;
    glm::vec4 color{1.0f};
    bool siren = false;
};

struct TrafficContent {
    std::vector<VehicleTemplate> vehicles;
    std::vector<TrafficCar> trafficCars;

    // Throws engine::data::ContentError naming the file and the entry.
    static TrafficContent load(const std::string& file = "traffic.json");
};

// Builds one vehicle from its template: boxes for body, cabin and wheels, lamps and lights.
engine::Object* buildVehicle(engine::World& world, engine::Object* parent, const VehicleTemplate& t);

// Registers every template as "Traffic/<name>", and "General/TrafficController" with the list.
void registerTraffic(const TrafficContent& content);
void loadTrafficContent();
