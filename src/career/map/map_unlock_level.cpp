#include "career/map/map_unlock_level.h"

int mapUnlockLevel(LevelType level, const std::array<int, 6>& levels) {
    // By level type value: Village, Desert, City, Winter, Winter2, City2, Desert2.
    constexpr std::array<int, 7> slot{-1, 0, 2, 1, 3, 4, 5};
    const auto i = static_cast<std::size_t>(level);
    return i < slot.size() && slot[i] >= 0 ? levels[static_cast<std::size_t>(slot[i])] : 0;
}
