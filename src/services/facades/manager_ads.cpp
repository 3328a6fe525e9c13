/*
 * Lets advert requests through to the ad units after checks on shared static state. A request that
 * passes sets inAdvert and lastAdvertTime, starts the close timeout and gives the unit the wrapped
 * callbacks. The close wrapper clears inAdvert, which lets the next request in. If no close
 * arrives in time, the timeout reports one to the unit itself.
 */
#include "services/facades/manager_ads.h"

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "menus/dialogs/popup_controller.h"
#include "services/ads/mn_iron_source.h"
#include "services/core/ext_task.h"
#include "services/core/orvantis_settings.h"

using Orvantis::ExtTask;
using Orvantis::MnIronSource;

namespace {

float now() {
    return engine::World::exists() ? static_cast<float>(engine::World::current().time().unscaledTime) : 0.0f;
}

bool adFree() {
    DataController* data = DataController::instance();
    return data && data->adFree();
}

// With no settings instance the default of a freshly built settings object is used, so the timeout
// has a value either way.
float closeTimeout() {
    const Orvantis::OrvantisSettings* s = Orvantis::OrvantisSettings::ins();
    return s ? s->AdvertCloseTimeout : Orvantis::OrvantisSettings().AdvertCloseTimeout;
}

}  // namespace

void ManagerAds::Init() {
    if (hasInit) return;
    // Set before the wait, so a second call during those frames does not schedule another start.
    hasInit = true;
    ExtTask::Forget(ExtTask::WaitFrames(10, 1, [] { MnIronSource::Init(); }));
}

void ManagerAds::TrySetBanner(bool show) {
    auto* banner = MnIronSource::banner.get();
    if (!banner) return;
    if (show && !adFree())
        banner->Show();
    else
        banner->Hide();
}

ManagerAds::Callback ManagerAds::closeHandler(Callback onClose) {
    return [onClose = std::move(onClose)](bool shown) {
        // An advert that was not seen leaves the time set at its start.
        if (shown) lastAdvertTime = now();
        if (onClose) onClose(shown);
        // Cleared after onClose has run, so an advert requested from inside onClose is still
        // dropped.
        inAdvert = false;
    };
}

// A unit that never reports its close would keep every later advert out for the process.
void ManagerAds::watchForClose(bool rewarded) {
    // The timeout keeps its own copy of the number, so one left over from a closed advert cannot
    // end a later one: if advert 3 has closed and advert 4 shows, timeout 3 finds 3 != 4 and
    // returns.
    const int watched = ++request_;
    ExtTask::Forget(ExtTask::WaitSeconds(closeTimeout(), true, [watched, rewarded] {
        if (!inAdvert || watched != request_) return;
        spdlog::warn("ManagerAds: the {} advert never reported its close; ended",
                     rewarded ? "rewarded" : "interstitial");
        if (rewarded && MnIronSource::rewarded) {
            // The reward is answered with false before the close, while the advert still counts as
            // open.
            MnIronSource::rewarded->OnReward(false, 0);
            MnIronSource::rewarded->OnClosed(false, 0);
        } else if (!rewarded && MnIronSource::interstitial) {
            MnIronSource::interstitial->OnClosed(false, 0);
        }
    }));
}

void ManagerAds::TryShowInterstitial(const std::string& source, Callback onClose) {
    if (inAdvert) return;
    const Callback close = closeHandler(std::move(onClose));
    if (adFree()) return close(false);
    SetInterval();
    // From the starting value 0, the first interstitial has to wait until the clock reaches 90.
    if (now() - lastAdvertTime < intervalAdvert) return close(false);
    auto* unit = MnIronSource::interstitial.get();
    if (!unit || !unit->IsAvailable()) {
        spdlog::warn("IsAvailable:false:interstitial");
        return close(false);
    }
    // Set before Show, because a close reported from inside Show would otherwise clear the flag
    // too early and leave it set for good.
    inAdvert = true;
    // Started at 100, this gives 110: if the advert is not seen, the next interstitial can come at
    // 200; if it is seen and closes at 130, at 220.
    lastAdvertTime = now() + 10;
    watchForClose(false);
    unit->Show(source, close);
}

bool ManagerAds::TryShowRewarded(const std::string& source, Callback onClose, Callback onReward) {
    if (inAdvert) return false;
    const Callback close = closeHandler(std::move(onClose));
    const Callback reward = [onReward = std::move(onReward)](bool rewarded) {
        if (onReward) onReward(rewarded);
    };
    auto* unit = MnIronSource::rewarded.get();
    if (unit && unit->IsAvailable()) {
        inAdvert = true;
        lastAdvertTime = now() + 10;
        watchForClose(true);
        unit->Show(source, close, reward);
        return true;
    }
    const auto& l10n = engine::Localization::instance();
    PopupController::display(l10n.get("warning"), "NO ADS TO SHOW AT THE MOMENT, PLEASE TRY LATER");
    PopupController::addButton(l10n.get("ok"), nullptr, PopupButtonColor::YELLOW);
    // No unit will report anything for this request, so both callbacks are answered here, close
    // first, before the method returns.
    close(false);
    reward(false);
    return false;
}

void ManagerAds::resetProcessState() {
    hasInit = false;
    inAdvert = false;
    intervalAdvert = 90;
    lastAdvertTime = 0;
    request_ = 0;
}
