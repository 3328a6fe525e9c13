#pragma once
// One gauge of the bike's cockpit: speed, revolutions, gear or distance, as a needle, a
// number or a bar. Speeds follow the player's unit (km/h or mph).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
struct TextMesh;
}
class CarController;

enum class DashboardType : int { Speed = 0, Rpm = 1, Gear = 2, Distance = 3 };
enum class IndicatorType : int { Analog = 0, Digital = 1, Bar = 2 };

class Dashboard : public engine::Behaviour {
public:
    static constexpr float milesPerKm = 0.6213712f;

    DashboardType dashboardType = DashboardType::Speed;
    IndicatorType indicatorType = IndicatorType::Analog;
    engine::Object* indicatorObj = nullptr;
    float minAngle = 0;
    float maxAngle = 180;
    float maxValue = 100;
    bool speedUnitKMH = true;
    float nextUIUpdate = 0;
    CarController* carController = nullptr;

    void onEnable() override;
    void onDisable() override { unitSubscription_ = {}; }
    void start() override;
    void update() override;

    void speedUnitChanged(bool newUnit) { speedUnitKMH = newUnit; }

    // The needle's roll for a value (not clamped past the maximum); a maximum of 0 gives minAngle.
    float needleAngle(float value) const;
    // The bar's x scale for a value, never past maxAngle.
    float barScale(float value) const;
    // The number a digital gauge shows for the bike's state.
    std::string digitalText() const;

private:
    float speed() const;  // in the player's unit
    engine::Subscription unitSubscription_;
};
