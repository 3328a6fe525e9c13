// Rewarded adverts through the platform's advert stand-in.
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "menus/popup_controller.h"
#include "services/manager_ads.h"

bool ManagerAds::TryShowRewarded(const std::string& source, std::function<void(bool)> onClose,
                                 std::function<void(bool)> onReward) {
    engine::Ads& ads = engine::Platform::current().ads;
    if (ads.isShowing() || !engine::World::exists()) return false;
    engine::World& world = engine::World::current();
    const auto close = [onClose](bool shown) {
        if (onClose) onClose(shown);
    };
    const auto reward = [onReward](bool hasReward) {
        if (onReward) onReward(hasReward);
    };
    if (ads.isRewardedAvailable() && ads.showRewarded(world, close, reward)) {
        xDebug::Log("rewarded advert for " + source);
        lastAdvertTime = world.time().unscaledTime + 10.0;
        return true;
    }
    PopupController::display(engine::Localization::instance().get("warning"),
                             "NO ADS TO SHOW AT THE MOMENT, PLEASE TRY LATER");
    PopupController::addButton("ok", nullptr, PopupButtonColor::YELLOW);
    close(false);
    reward(false);
    return false;
}
