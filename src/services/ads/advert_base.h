#pragma once
// What every ad unit keeps of its last load and show.
#include <string>

namespace Orvantis {

struct AdvertBase {
    bool hasRequested = false;  // never read
    bool isAvaible = false;     // the last availability seen
    std::string currentNetwork = "default";
    std::string source = "default";  // the placement of the current show
    std::string adType;              // the ad unit name the mediation reports
};

}  // namespace Orvantis
