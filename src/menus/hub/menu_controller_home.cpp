// The home screen's icons and its logo animations.
#include <chrono>

#include "career/map/map_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/garage/garage_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "riding/road_camera_controller.h"

namespace {
// Accepts null, so a widget that was not filled in is skipped.
void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
float smoothstep01(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// Hides all the offer icons first, so at most one is visible afterwards. Rating comes before
// liking, and with both completed, or with no data, none is shown.
void MenuController::displayNextOfferIcon() {
    for (engine::Object* o : {likeIconGO, rateIconGO, gameOfferIconGO}) setActive(o, false);
    if (gameOfferCoinsLabel) setActive(gameOfferCoinsLabel->object().parent(), false);
    DataController* data = DataController::instance();
    if (!data) return;
    // The store lists no free offers yet: the rate icon, then the like icon.
    if (!data->offerRateCompleted()) {
        setActive(rateIconCoinsGO, false);
        setActive(rateIconGO, true);
    } else if (!data->offerFacebookCompleted()) {
        setActive(likeIconCoinsGO, false);
        setActive(likeIconGO, true);
    }
}

void MenuController::displayStarterPackIcon() {
    const auto& pack = ApplicationController::currentSyncedData().starterPack;
    DataController* data = DataController::instance();
    if (!pack || !data) return setActive(starterPackIconGO, false);
    const auto now = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    const int install = data->installTimeStamp();
    // Both ends are exclusive. With an install stamp of 1000 and a duration of 100, the offer runs
    // from 1001 to 1099.
    const bool running = install < now && install + pack->duration > now;
    setActive(starterPackIconGO, running);
    if (!running && install >= 2) data->setInstallTimeStamp(now + 5 * pack->duration);
}

void MenuController::displayFreeTicketBadge() {
    DataController* data = DataController::instance();
    setActive(freeTicketGO, data && data->tickets() > 0);
}

void MenuController::showMainMenuUI() {
    setActive(containerGO, true);
    if (GarageController* garage = GarageController::instance()) garage->hide();
}

void MenuController::hideAllUI() {
    if (SharedMenusController* bar = SharedMenusController::instance()) bar->hide();
    setActive(containerGO, false);
}

// Leaves the logo in its resting place but transparent and inactive, so the home screen is out of
// the way without playing the animation.
void MenuController::forwardToRooms() {
    setActive(containerGO, false);
    if (logoRect) logoRect->anchoredPosition = logoRectPos;
    if (logoGroup) logoGroup->alpha = 0;
    setActive(logoGO, false);
    setActive(starterPackIconGO, false);
}

// Goes on as if play had been pressed. That step decides by the car stored in DataController, not
// by the model passed in here.
void MenuController::displaySelectedCarModelInGarage(const std::string& model) {
    if (GarageController* garage = GarageController::instance()) garage->displayCarModel(model);
    buttonPlaynowClicked();
}

// Can be called with no animation running. A stopped task never reaches its onEnd, so the map or
// garage it was leading to does not open.
void MenuController::stopLogoAnimation() {
    if (playNowAnimationEnumerator) stopTask(*playNowAnimationEnumerator);
    playNowAnimationEnumerator.reset();
}

// Slides and fades the logo over world time, then calls onEnd once. For 0.2 seconds from alpha 1
// to 0, at 0.1 seconds t and s are both 0.5, so alpha is 0.5 and x is halfway to endX. The
// duration is a divisor and must be above zero.
engine::Task MenuController::logoAnimation(float duration, float endX, float startAlpha, float endAlpha,
                                           std::function<void()> onEnd) {
    setActive(logoGO, true);
    const double start = world().time().time;
    for (;;) {
        // The clamp makes a late frame land exactly on the end values instead of overshooting.
        const float t = std::clamp(static_cast<float>(world().time().time - start) / duration, 0.0f, 1.0f);
        const float s = smoothstep01(t);
        if (logoRect) logoRect->anchoredPosition = {std::lerp(logoRectPos.x, endX, s), logoRectPos.y};
        if (logoGroup) logoGroup->alpha = std::lerp(startAlpha, endAlpha, s);
        // Tested after the values are written, so the final position and alpha are in place before
        // onEnd runs.
        if (t >= 1.0f) break;
        co_await engine::nextFrame();
    }
    onEnd();
}

void MenuController::playNowAnimation(bool goToGarage) {
    if (roadCameraController) roadCameraController->GoMoto();
    // The next screen opens from this callback, after the fade, and only once the logo, road
    // camera and home container are hidden.
    playNowAnimationEnumerator = startTask(logoAnimation(0.2f, 20.0f, 1.0f, 0.0f, [this, goToGarage] {
        if (roadCameraController) roadCameraController->HideMoto();
        for (engine::Object* o : {logoGO, roadCam, containerGO}) setActive(o, false);
        if (goToGarage) {
            if (GarageController* garage = GarageController::instance()) garage->display();
        } else if (MapController* map = MapController::instance()) {
            map->display(false);
        }
        // The task is finishing, so the handle is cleared to keep stopLogoAnimation from stopping
        // a task that is already done.
        playNowAnimationEnumerator.reset();
    }));
}
