/*
 * Maps the bike an opponent sent onto one from the catalogue, replacing what does not fit and
 * logging each replacement.
 */
#include "runs/opponent_bike.h"

#include <algorithm>

#include "core/x_debug.h"

namespace {
template <class Options>
int checkedIndex(int index, const Options& options, const char* what) {
    // An empty option list fails every index and also yields 0, so a result of 0 does not prove
    // that an option exists.
    if (index >= 0 && static_cast<std::size_t>(index) < options.size()) return index;
    xDebug::LogError(std::string("opponent bike: ") + what + " " + std::to_string(index) +
                     " out of range, option 0 used");
    return 0;
}
}  // namespace

OpponentBike checkedOpponentBike(const MultiPlayerCarData& sent, const std::vector<CarData>& catalogue) {
    OpponentBike bike;
    if (catalogue.empty()) return bike;
    auto it = std::ranges::find(catalogue, sent.CarModel, &CarData::model);
    if (it == catalogue.end()) {
        xDebug::LogError("opponent bike: unknown model, the default bike is used");
        it = catalogue.begin();
    }
    bike.model = it->model;
    // The numbers are checked against the bike finally chosen: after a fallback, paint 2 is kept
    // if the default bike has at least three paints.
    bike.colorID = checkedIndex(sent.ColorID, it->availableColors, "paint");
    bike.decalID = checkedIndex(sent.DecalID, it->availableDecals, "decal");
    bike.tireID = checkedIndex(sent.TireID, it->availableTires, "tyre");
    return bike;
}
