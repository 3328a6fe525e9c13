#pragma once
// One bike of the catalogue: its fixed description, and the upgraded statistics,
// rating and upgrade prices computed from the levels the player data keeps per model.
// It holds no player state of its own: every level, selection and ownership flag is
// read from the player data at each call.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/game_types.h"
#include "menus/garage_item.h"

enum class RiderType : int { Biker = 0, Bobber, Racer, Rider1, Rider2, Urbanman, Rider, womanRider };
template <>
struct EnumNames<RiderType> {
    static constexpr std::array names{"Biker"sv,  "Bobber"sv,   "Racer"sv, "Rider1"sv,
                                      "Rider2"sv, "Urbanman"sv, "Rider"sv, "womanRider"sv};
};

class CarData {
public:
    std::string model;
    int index = 0;  // position in the catalogue, numbered at start-up
    RiderType rider = RiderType::Biker;
    int suitIndex = 0;
    int price = 0;  // 0 = owned from the start, and every upgrade is free
    bool hasExtraLife = false;
    float maxSpeed = 0;
    float braking = 0;
    float handling = 0;
    float acceleration = 0;
    float nitro = 0;
    int maxSpeedMaxUpgrades = 0;
    int brakingMaxUpgrades = 0;
    int handlingMaxUpgrades = 0;
    int accelerationMaxUpgrades = 0;
    int nitroMaxUpgrades = 0;
    std::string engineSoundID;
    int maxEngineGear = 0;
    float xRotationFactor = 20;
    float riderFoldFactor = 1;
    glm::vec2 size{0.0f};
    glm::vec3 hoodCameraOffset{0.0f};
    glm::vec3 backCameraOffset{0.0f};
    std::vector<CarColor> availableColors;
    std::vector<CarDecal> availableDecals;
    std::vector<CarTire> availableTires;

    // Stored upgrade levels (default 0).
    int maxSpeedUpgradeLevel() const;
    int brakingUpgradeLevel() const;
    int handlingUpgradeLevel() const;
    int accelerationUpgradeLevel() const;
    int nitroUpgradeLevel() const;

    // No cap and no coins here: the garage refuses at the cap and takes the price first.
    void increaseMaxSpeedUpgradeLevel() const;
    void increaseBrakingUpgradeLevel() const;
    void increaseHandlingUpgradeLevel() const;
    void increaseAccelerationUpgradeLevel() const;
    void increaseNitroUpgradeLevel() const;

    // The real top speed steps 0.031 per level while the shown next and full values
    // step 0.03; peers show both, so both are kept.
    float upgradedMaxSpeed() const;
    float nextUpgradedMaxSpeed() const;
    float maxUpgradedMaxSpeed() const;
    float upgradedBraking() const;
    float nextUpgradedBraking() const;
    float maxUpgradedBraking() const;
    float upgradedHandling() const;
    float nextUpgradedHandling() const;
    float maxUpgradedHandling() const;
    float upgradedAcceleration() const;
    float nextUpgradedAcceleration() const;
    float maxUpgradedAcceleration() const;
    float upgradedNitro() const;
    float nextUpgradedNitro() const;
    float maxUpgradedNitro() const;

    int currentPR() const;
    int maxPR() const;

    // Price of the next level of each statistic, in whole hundreds of coins.
    int upgradeMaxSpeedPrice() const;
    int upgradeAccelerationPrice() const;
    int upgradeHandlingPrice() const;
    int upgradeBrakingPrice() const;
    int upgradeNitroPrice() const;
    // price = floor((P / a + L * P / b) / 100) * 100, with L * P in 64 bits.
    static int upgradePrice(int price, int level, int a, int b);

    // The option at the stored index; option 0 when the stored index is outside the
    // list (logged); nullptr only when the bike has no option of that kind.
    const CarColor* lastSelectedColor() const;
    const CarDecal* lastSelectedDecal() const;
    const CarTire* lastSelectedTire() const;
    void setLastSelectedColor(const CarColor& item) const;
    void setLastSelectedDecal(const CarDecal& item) const;
    void setLastSelectedTire(const CarTire& item) const;

    bool isPurchased() const;
    void setPurchased(bool purchased) const;

private:
    static constexpr float maxSpeedUpgradeFactor = 160;
    static constexpr float brakingUpgradeFactor = 250;
    static constexpr float handlingUpgradeFactor = 250;
    static constexpr float accelerationUpgradeFactor = 100;
    static constexpr float upgradeStep = 0.03f;
    static constexpr float realMaxSpeedStep = 0.031f;
};
