// Interstitial adverts through the platform's ads stand-in.
#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "services/manager_ads.h"

namespace {
// Without a world the clock reads 0.
double realNow() { return engine::World::exists() ? engine::World::current().time().unscaledTime : 0.0; }
bool adFree() {
    DataController* data = DataController::instance();
    return data && data->adFree();
}
}  // namespace

void ManagerAds::TryShowInterstitial(const std::string& source, std::function<void(bool)> onClose) {
    engine::Ads& ads = engine::Platform::current().ads;
    if (ads.isShowing()) return;
    // An advert started at 100 sets lastAdvertTime to 110, so one that is not seen holds the next
    // back until 200.
    const bool due = realNow() - lastAdvertTime >= interstitialInterval;
    // The world is checked here because the show call below takes a reference to the current one.
    if (!adFree() && due && ads.isInterstitialAvailable() && engine::World::exists()) {
        spdlog::info("interstitial for {}", source);
        // Written before the show call, so that the end time from the close callback replaces it
        // and not the other way round.
        lastAdvertTime = realNow() + 10.0;
        ads.showInterstitial(engine::World::current(), [onClose](bool shown) {
            if (shown) lastAdvertTime = realNow();
            if (onClose) onClose(shown);
        });
        return;
    }
    if (onClose) onClose(false);
}
