// Rewarded adverts through the platform's advert stand-in.
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/platform/platform.h"
#include "menus/dialogs/popup_controller.h"
#include "services/manager_ads.h"

namespace {
float realNow() {
    return engine::World::exists() ? static_cast<float>(engine::World::current().time().unscaledTime) : 0.0f;
}
}  // namespace

bool ManagerAds::TryShowRewarded(const std::string& source, std::function<void(bool)> onClose,
                                 std::function<void(bool)> onReward) {
    engine::Ads& ads = engine::Platform::current().ads;
    // These cases return without a callback or a message box, while the false at the end comes
    // after both callbacks have run. The return value alone does not tell the two apart.
    if (inAdvert || ads.isShowing() || !engine::World::exists()) return false;
    const auto close = [onClose](bool shown) {
        if (shown) lastAdvertTime = realNow();
        if (onClose) onClose(shown);
        // Cleared last, so a request made from inside onClose is dropped.
        inAdvert = false;
    };
    const auto reward = [onReward](bool hasReward) {
        if (onReward) onReward(hasReward);
    };
    if (ads.isRewardedAvailable()) {
        // Set before the show call, so a close reported from inside it finds the flag to clear.
        inAdvert = true;
        lastAdvertTime = realNow() + 10.0f;
        if (ads.showRewarded(engine::World::current(), close, reward)) {
            xDebug::Log("rewarded advert for " + source);
            return true;
        }
        // The show was refused, so the request goes on to the same message box as when no advert
        // is available.
        inAdvert = false;
    }
    const auto& l10n = engine::Localization::instance();
    PopupController::display(l10n.get("warning"), "NO ADS TO SHOW AT THE MOMENT, PLEASE TRY LATER");
    PopupController::addButton(l10n.get("ok"), nullptr, PopupButtonColor::YELLOW);
    close(false);
    reward(false);
    return false;
}
