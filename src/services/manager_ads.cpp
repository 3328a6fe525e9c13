/*
 * Latches a flag at the first Init and switches the platform's banner, treating a player as not
 * ad-free while there is no data controller.
 */
#include "services/manager_ads.h"

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/platform/platform.h"

void ManagerAds::Init() {
    if (initialized) return;
    initialized = true;
    spdlog::info("ads: mediation started");
}

void ManagerAds::TrySetBanner(bool show) {
    DataController* data = DataController::instance();
    const bool adFree = data && data->adFree();
    engine::Ads& ads = engine::Platform::current().ads;
    if (show && !adFree)
        ads.showBanner();
    else
        ads.hideBanner();
}
