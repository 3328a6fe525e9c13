/*
 * Shows one value of the bike as a needle angle, a bar's length or a text. start finds the bike
 * among the gauge's parents and reads the speed unit, and a subscription follows later changes of
 * unit while the gauge is enabled. Each frame update picks the value by dashboard type and writes
 * it to the indicator object; without a bike or an indicator it does nothing.
 */
#include "riding/dashboard.h"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/scene/text_mesh.h"
#include "riding/car_controller.h"

namespace {
constexpr float kDigitalInterval = 0.1f;

// value / maximum; 0 for a maximum of 0 (a gauge without a scale shows nothing).
float fraction(float value, float maximum) { return maximum != 0 ? value / maximum : 0.0f; }
}  // namespace

void Dashboard::onEnable() {
    unitSubscription_ = DataController::speedUnitChanged.subscribe([this](bool unit) { speedUnitChanged(unit); });
}

void Dashboard::start() {
    // Begins at the gauge's own object and stops at the nearest controller; one assigned
    // beforehand is kept.
    for (engine::Object* o = &object(); o && !carController; o = o->parent())
        carController = o->getComponent<CarController>();
    if (DataController* data = DataController::instance()) speedUnitKMH = data->speedUnitKMH();
}

float Dashboard::speed() const {
    const float kmh = carController ? carController->currentSpeed : 0.0f;
    return speedUnitKMH ? kmh : kmh * milesPerKm;
}

// With angles from 0 to 180 and a maximum of 100, a value of 50 gives 90 and one of 120 gives 216.
float Dashboard::needleAngle(float value) const { return minAngle + fraction(value, maxValue) * (maxAngle - minAngle); }

// Here the angle fields serve as scales: from 0 to 1 with a maximum of 200, 150 gives 0.75 and 250
// stays at 1.
float Dashboard::barScale(float value) const {
    return minAngle + (maxAngle - minAngle) * std::clamp(fraction(value, maxValue), 0.0f, 1.0f);
}

std::string Dashboard::digitalText() const {
    if (!carController) return "";
    switch (dashboardType) {
        // Rounded up, so 99.2 reads as 100.
        case DashboardType::Speed: return fmt::format("{}", static_cast<int>(std::ceil(speed())));
        case DashboardType::Rpm: return fmt::format("{}", static_cast<int>(std::ceil(carController->currentRPM)));
        case DashboardType::Gear: return fmt::format("{}", carController->currentGear);
        case DashboardType::Distance: return fmt::format("{:.2f}", carController->getDistance());
    }
    return "";
}

void Dashboard::update() {
    if (!carController || !indicatorObj) return;
    engine::Transform& indicator = indicatorObj->transform;
    switch (indicatorType) {
        case IndicatorType::Bar: {
            const float value = dashboardType == DashboardType::Speed  ? speed()
                                : dashboardType == DashboardType::Rpm  ? carController->currentRPM
                                : dashboardType == DashboardType::Gear ? static_cast<float>(carController->currentGear)
                                                                       : carController->getDistance();
            indicator.localScale.x = barScale(value);
            break;
        }
        case IndicatorType::Analog: {
            // A needle has no reading for gear or distance and rests at minAngle.
            const float value = dashboardType == DashboardType::Speed ? speed()
                                : dashboardType == DashboardType::Rpm ? carController->currentRPM
                                                                      : 0.0f;
            indicator.localEulerAngles.z = needleAngle(value);
            break;
        }
        case IndicatorType::Digital: {
            const auto now = static_cast<float>(world().time().time);
            // The text is rebuilt at most every 0.1 s, while needles and bars move each frame.
            if (nextUIUpdate >= now) break;
            nextUIUpdate = now + kDigitalInterval;
            if (auto* text = indicatorObj->getComponent<engine::TextMesh>()) text->text = digitalText();
            break;
        }
    }
}
