/*
 * Takes a snapshot of a bike's options, upgraded values and selections. Everything is read once in
 * the constructor, so later upgrades or selections need a new snapshot.
 */
#include "core/cached_car_data.h"

namespace {
template <class Item>
std::optional<Item> copyOf(const Item* item) {
    // A null selection becomes an empty optional; otherwise the item is copied, leaving no pointer
    // into the source bike.
    return item ? std::optional<Item>(*item) : std::nullopt;
}
}  // namespace

CachedCarData::CachedCarData(const CarData& orgData)
    : availableColors(orgData.availableColors),
      availableDecals(orgData.availableDecals),
      availableTires(orgData.availableTires),
      hasExtraLife(orgData.hasExtraLife),
      upgradedMaxSpeed(orgData.upgradedMaxSpeed()),
      upgradedBraking(orgData.upgradedBraking()),
      upgradedHandling(orgData.upgradedHandling()),
      upgradedAcceleration(orgData.upgradedAcceleration()),
      maxEngineGear(orgData.maxEngineGear),
      engineSoundID(orgData.engineSoundID),
      lastSelectedColor(copyOf(orgData.lastSelectedColor())),
      lastSelectedDecal(copyOf(orgData.lastSelectedDecal())),
      lastSelectedTire(copyOf(orgData.lastSelectedTire())) {}
