/*
 * Keeps the player's level and VIP points, each cached in a member where a negative value means
 * not yet read from the profile. Level is one float: the whole part is the level and the fraction
 * is the share of that level's experience already earned, so experience is derived from it and not
 * saved by itself. addXP walks the float up the curve and ends in setLevel, which saves and
 * notifies; addVipPoint does the like for points through setVipPoint.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data_controller.h"
#include "core/data_controller_store.h"

namespace {
// Experience that finishes whole level L: (10 L)^2 + 100, in float, truncated.
int maxXp(float wholeLevel) { return static_cast<int>((10.0f * wholeLevel) * (10.0f * wholeLevel) + 100.0f); }

// Far above any player's level, and its experience still fits an int; beyond it (or an infinite
// level from a damaged profile) the curve overflows and adding experience never ends.
constexpr float kMaxLevel = 4000.0f;

float readLevel() {
    const float v = profile::readFloat("playerLevel", 1.0f);
    if (!std::isfinite(v) || v < 1.0f || v > kMaxLevel) {
        profile::logBadValue("playerLevel", std::to_string(v) + " is no level");
        return 1.0f;
    }
    return v;
}
}  // namespace

float DataController::level() {
    if (_level < 0) _level = readLevel();
    return _level;
}

void DataController::setLevel(float value) {
    // Read through level() before the cache is overwritten, so the comparison below uses the level
    // held until now even if nothing had loaded it.
    const float wholeBefore = std::floor(level());
    _level = value;
    profile::store().setFloat("playerLevel", value);
    // Raised for any write above the old whole level, including addXP(0): not a level-up signal.
    if (std::fabs(value) > wholeBefore) levelChanged.raise();
}

int DataController::playerLevel() { return static_cast<int>(std::floor(level())); }
float DataController::xpPercent() { return level() - static_cast<float>(playerLevel()); }
int DataController::getMaxXpForLevel(float lvl) const { return maxXp(std::floor(lvl)); }

// Level 2.5 has finished half of level 2, whose full cost is 500, so this gives 250; the result is
// truncated.
int DataController::getXpForLevel(float lvl) const {
    const float whole = std::floor(lvl);
    return static_cast<int>((lvl - whole) * static_cast<float>(maxXp(whole)));
}

int DataController::playerXP() { return getXpForLevel(level()); }

void DataController::addXP(int xp) {
    xDebug::LogDebug("addXP:" + std::to_string(xp));
    float lvl = level();
    int max = getMaxXpForLevel(lvl);
    int cur = getXpForLevel(lvl);
    const auto settle = [&] {
        // If rounding leaves cur equal to max just short of a whole level, need would be 0 and the
        // loop below would never end, so lvl is moved onto the whole number first.
        if (cur == max) {
            lvl = std::nearbyint(lvl);  // ties to even under the default rounding mode
            max = getMaxXpForLevel(lvl);
            cur = getXpForLevel(lvl);
        }
    };
    settle();
    long long remaining = xp;
    // From level 1.0, addXP(450) spends 200 to reach 2.0, where max is 500, and the last 250 give
    // 2.5. An exact 200 skips the loop and the final division lands on 2.0.
    while (max - cur < remaining) {
        const int need = max - cur;
        remaining -= need;
        lvl += static_cast<float>(need) / static_cast<float>(max);
        max = getMaxXpForLevel(lvl);
        cur = getXpForLevel(lvl);
        settle();
    }
    setLevel(remaining <= 0 ? lvl : lvl + static_cast<float>(remaining) / static_cast<float>(max));
}

int DataController::vipPoint() {
    if (_vipPoint < 0) _vipPoint = profile::readIntInRange("playerVipPoint", 0, 0, std::numeric_limits<int>::max());
    return _vipPoint;
}

void DataController::setVipPoint(int value) {
    _vipPoint = value;
    profile::store().setInt("playerVipPoint", value);
}

int DataController::playerVipLevel() {
    const int points = vipPoint();
    for (int lvl = 5; lvl >= 1; --lvl)
        if (points >= vipLevelPoints[static_cast<std::size_t>(lvl - 1)]) return lvl;
    return 0;
}

void DataController::addVipPoint(int vp) {
    const int before = playerVipLevel();
    // Summed in 64 bits so that a large vp cannot overflow before the clamp.
    const long long sum = static_cast<long long>(vipPoint()) + vp;
    setVipPoint(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
    if (playerVipLevel() > before) vipLevelChanged.raise();
}

// Each band fills one fifth of the bar by the points inside it: half of the first threshold gives
// 0.1. Once p drops to zero or below, later bands add nothing.
float DataController::getVipProgress() {
    auto p = static_cast<float>(vipPoint());
    float fill = 0;
    const auto& t = vipLevelPoints;
    if (vipPoint() >= 0) {
        fill += std::min(p, float(t[0])) / float(t[0]);
        p -= float(t[0]);
    }
    for (std::size_t band = 1; band < t.size(); ++band) {
        const auto span = float(t[band] - t[band - 1]);
        if (p > 0) {
            fill += std::min(p, span) / span;
            p -= span;
        }
    }
    return p > 0 ? 1.0f : fill / 5.0f;
}

int DataController::getMaxVipPointForVipLevel(float viplvl) const {
    if (viplvl < 0) return 1;
    const auto lvl = static_cast<std::size_t>(std::floor(viplvl));
    return vipLevelPoints[std::min(lvl, vipLevelPoints.size() - 1)];
}
