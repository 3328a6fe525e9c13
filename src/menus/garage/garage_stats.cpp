// The showroom's stat bars and upgrade rows.
#include "menus/garage/garage_stats.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "core/car_data.h"
#include "core/game_colors.h"
#include "engine/l10n/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage_controller.h"
#include "runs/results_format.h"

namespace garage_stats {

namespace {
// Half to even, as the interface's number texts round.
std::string whole(float v) { return fmt::format("{}", static_cast<long>(std::nearbyint(v))); }
}  // namespace

// Each fill is the stat over a fixed full-bar value: 450 for speed, 100 for acceleration, 250 for
// handling and braking, 8 for nitro (times 0.125). The fills are not clamped, so these scales must
// stay above the best upgraded bike. The texts show the upgraded value. Handling of 200 fills 200
// / 250 = 0.8 and reads "%80", while acceleration is already on a scale of 100 and is printed
// without conversion. Nitro is printed unrounded.
std::array<Bar, 5> bars(const CarData& car) {
    const float speed = car.upgradedMaxSpeed(), accel = car.upgradedAcceleration();
    const float handling = car.upgradedHandling(), braking = car.upgradedBraking(), nitro = car.upgradedNitro();
    return {{
        {car.maxSpeed / 450, speed / 450, whole(speed)},
        {car.acceleration / 100, accel / 100, "%" + whole(accel)},
        {car.handling / 250, handling / 250, "%" + whole(handling / 250 * 100)},
        {car.braking / 250, braking / 250, "%" + whole(braking / 250 * 100)},
        {car.nitro * 0.125f, nitro * 0.125f, fmt::format("{}", nitro)},
    }};
}

}  // namespace garage_stats

// With no current bike the widgets keep what they showed before. Otherwise the three arrays below
// are matched to bars() by index alone, so all of them must keep the order of Stat.
void GarageController::updateCarStats() {
    const CarData* car = currentCarData();
    if (!car) return;
    const auto values = garage_stats::bars(*car);
    const std::array<engine::ui::RectTransform*, 5> base{barMaxSpeed, barAcceleration, barHandling, barBraking,
                                                         barNitro};
    const std::array<engine::ui::RectTransform*, 5> upgraded{barMaxSpeedUpgrade, barAccelerationUpgrade,
                                                             barHandlingUpgrade, barBrakingUpgrade, barNitroUpgrade};
    const std::array<engine::ui::Text*, 5> labels{barMaxSpeedValue, barAccelerationValue, barHandlingValue,
                                                  barBrakingValue, barNitroValue};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Moving the right anchor sizes the bar as a share of its parent: a fill of 0.8 puts the
        // right edge at 80 percent of the width. Each widget is checked by itself, so a layout
        // lacking one still updates the rest.
        if (base[i]) base[i]->anchorMax = {values[i].baseFill, 1};
        if (upgraded[i]) upgraded[i]->anchorMax = {values[i].upgradedFill, 1};
        if (labels[i]) labels[i]->text = values[i].value;
    }
}

void GarageController::updateCarUpgrades() {
    const CarData* car = currentCarData();
    if (!car) return;
    struct Row {
        engine::ui::Text* level;
        engine::ui::Text* price;
        int current, cap, nextPrice;
    };
    // Each row carries its own widgets and numbers, so the order here has no effect on the result.
    const std::array<Row, 5> rows{{
        {upgradeMaxSpeedPercent, upgradeMaxSpeedCoinLabel, car->maxSpeedUpgradeLevel(), car->maxSpeedMaxUpgrades,
         car->upgradeMaxSpeedPrice()},
        {upgradeAccelerationPercent, upgradeAccelerationCoinLabel, car->accelerationUpgradeLevel(),
         car->accelerationMaxUpgrades, car->upgradeAccelerationPrice()},
        {upgradeHandlingPercent, upgradeHandlingCoinLabel, car->handlingUpgradeLevel(), car->handlingMaxUpgrades,
         car->upgradeHandlingPrice()},
        {upgradeBrakingPercent, upgradeBrakingCoinLabel, car->brakingUpgradeLevel(), car->brakingMaxUpgrades,
         car->upgradeBrakingPrice()},
        {upgradeNitroPercent, upgradeNitroCoinLabel, car->nitroUpgradeLevel(), car->nitroMaxUpgrades,
         car->upgradeNitroPrice()},
    }};
    for (const Row& row : rows) {
        if (row.level) row.level->text = std::to_string(row.current) + "/" + std::to_string(row.cap);
        if (!row.price) continue;
        // At level 3 of 5 the row reads "3/5" with the price of the next step in the coin colour.
        // At 5 of 5 the price gives way to the translated "done" in grey, and the nextPrice
        // already fetched goes unused.
        if (row.current < row.cap) {
            row.price->text = "©" + results_format::score(row.nextPrice);
            row.price->color = GameColors::coinColor;
        } else {
            row.price->text = engine::Localization::instance().get("done");
            row.price->color = GameColors::grayColor;
        }
    }
    // The test is on the base nitro, not the upgraded value, so a bike built without nitro hides
    // both its upgrade row and its property line.
    const bool nitro = car->nitro > 0;
    if (upgradeNitroGO) upgradeNitroGO->setActive(nitro);
    if (propertiesNitroGO) propertiesNitroGO->setActive(nitro);
    if (carPRValue) carPRValue->text = std::to_string(car->currentPR()) + "/" + std::to_string(car->maxPR());
}
