/*
 * Builds the in-race HUD from a layout and keeps its texts current by polling static values of the
 * game every update, or about five times a second on lower quality levels. Badges change only when
 * a polled value starts or stops being active, which one flag per badge records. The countdown,
 * the popups and the cracked glass run as tasks beside this polling, and each is stopped before it
 * is started again on the same widget. Changing the speed unit swaps the distance formatter and
 * rebuilds the race total, so the polling code itself does not care about units. Popups and glass
 * follow game time, the countdown real time.
 */
#include "runs/in_game_controller.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/scene/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "runs/cracked_glass.h"
#include "runs/game_controller.h"
#include "runs/hud_format.h"
#include "runs/notification_widget.h"
#include "runs/text_shadow.h"
#include "runs/viewport_point.h"

namespace {
constexpr glm::vec4 kTimerGreen{66 / 255.0f, 139 / 255.0f, 55 / 255.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kBadgeShownX = -65.0f;
constexpr float kBadgeHiddenX = 2.0f;
// Applies only while isUIUpdatesLimited is set; otherwise the readouts are rewritten every update.
constexpr float kRefreshInterval = 0.2f;
constexpr float kPopupSeconds = 0.6f;
// Seconds after a popup starts at which it begins to fade, so the first half of its 0.6 seconds is
// fully opaque.
constexpr float kPopupFadeFrom = 0.3f;
constexpr float kPopupRise = 60.0f;

// Game time, used for the popups, the glass fade and the refresh limit. The countdown takes
// realNow() instead, because it has to advance while game time stands still.
float now() { return static_cast<float>(engine::World::current().time().time); }
double realNow() { return engine::World::current().time().unscaledTime; }

// Like paint() and write() below, accepts a null widget and does nothing, so callers can pass
// layout lookups on without testing each one.
void moveX(engine::ui::RectTransform* rect, float x) {
    if (rect) rect->anchoredPosition.x = x;
}
void paint(engine::ui::Image* image, glm::vec4 color) {
    if (image) image->color = color;
}
void write(engine::ui::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

engine::ui::Text* text(engine::Object& root, const char* path) { return engine::ui::get<engine::ui::Text>(root, path); }
engine::ui::Image* image(engine::Object& root, const char* path) {
    return engine::ui::get<engine::ui::Image>(root, path);
}
engine::ui::RectTransform* rect(engine::Object& root, const char* path) {
    return engine::ui::get<engine::ui::RectTransform>(root, path);
}
}  // namespace

// Looks the HUD up in the world only while no instance is cached, so repeated calls are cheap. The
// result can be null, for instance when no world exists, and callers have to test it.
InGameController* InGameController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<InGameController>(true);
    return _instance;
}

void InGameController::awake() { _instance = this; }

void InGameController::onDestroy() {
    // Compares first, so an old HUD destroyed after a newer one has registered does not clear the
    // newer one's pointer.
    if (_instance == this) _instance = nullptr;
}

// Looks every widget up once by its path in the layout, so renaming or moving an element there
// means changing the path here too. Widgets used later are tested for null before they are
// touched.
InGameController& InGameController::create(engine::World& world) {
    registerTextShadow();
    engine::Object* root = engine::ui::loadLayout(world, "ui/in_game.json");
    auto& hud = root->addComponent<InGameController>();
    engine::Object& r = *root;
    hud.container = engine::ui::find(r, "container");
    hud.brokenGlassLeftGO = engine::ui::find(r, "brokenGlassLeft");
    hud.brokenGlassRightGO = engine::ui::find(r, "brokenGlassRight");
    hud.timerLabel = text(r, "timer");
    hud.scoreRect = rect(r, "container/score");
    hud.scoreValueLabel = text(r, "container/score/value");
    hud.multiplierValueLabel = text(r, "container/score/multiplier/value");
    hud.multiplierBG = image(r, "container/score/multiplier");
    hud.multiplierFG = image(r, "container/score/multiplier/bar");
    hud.speedRect = rect(r, "container/speed");
    hud.speedValueLabel = text(r, "container/speed/value");
    hud.speedUnitLabel = text(r, "container/speed/unit");
    hud.highSpeedValueLabel = text(r, "container/speed/highSpeed/value");
    hud.highSpeedBG = image(r, "container/speed/highSpeed");
    hud.distanceRect = rect(r, "container/distance");
    hud.distanceValueLabel = text(r, "container/distance/value");
    hud.distanceUnitLabel = text(r, "container/distance/unit");
    hud.wrongLaneValueLabel = text(r, "container/distance/wrongLane/value");
    hud.wrongLaneBG = image(r, "container/distance/wrongLane");
    hud.nearPassContainer = rect(r, "container/nearPass");
    // The direct children that carry a text form a fixed pool, hidden until popup() takes one.
    // Children without a text are passed over.
    if (engine::Object* popups = engine::ui::find(r, "container/nearPass"))
        for (const auto& child : popups->children())
            if (auto* t = child->getComponent<engine::ui::Text>()) {
                hud.nearPassTexts.push_back(t);
                child->setActive(false);
            }
    const float width = hud.nearPassContainer ? hud.nearPassContainer->sizeDelta.x : 0.0f;
    // One start point per lane index, 0 to 3, at 20, 40, 60 and 80 percent of the container's
    // width: a width of 500 gives x = 100, 200, 300 and 400. The 220 counts upwards; nearMiss()
    // flips the sign when it places the text.
    for (float lane : {0.2f, 0.4f, 0.6f, 0.8f}) hud.nearPassPositions.emplace_back(lane * width, 220.0f);
    // The pictures are computed once here, so displayBrokenGlass() only has to show an overlay and
    // fade its alpha.
    for (engine::Object* glass : {hud.brokenGlassLeftGO, hud.brokenGlassRightGO}) {
        if (!glass) continue;
        if (auto* picture = glass->getComponent<engine::ui::RawImage>())
            picture->setPixels(320, 360,
                               crackedGlassPixels(320, 360, glass == hud.brokenGlassLeftGO ? 0.3f : 0.7f, 0.4f));
        glass->setActive(false);
    }
    if (hud.timerLabel) hud.timerLabel->object().setActive(false);
    return hud;
}

void InGameController::start() {
    _instance = this;
    carController = GameController::carController;
    // Quality levels 0 and 1 get the limited refresh rate, level 2 and up the full one.
    isUIUpdatesLimited = DataController::qualityLevel() < 2;
    DataController* data = DataController::instance();
    // Called directly once, because the subscription reports only later changes and the unit
    // labels and distance formatter have to be set before the first refresh. Kilometres are used
    // when there is no DataController.
    speedUnitChanged(data ? data->speedUnitKMH() : true);
}

void InGameController::onEnable() {
    // The callback captures this, so the subscription must not outlive the HUD; onDisable() drops
    // it by overwriting the handle.
    unitSubscription_ = DataController::speedUnitChanged.subscribe([this](bool unit) { speedUnitChanged(unit); });
}

void InGameController::onDisable() { unitSubscription_ = {}; }

// Brings everything that depends on the unit into line in one go: the flag read by speedText(),
// both unit labels, the distance formatter and the race total.
void InGameController::speedUnitChanged(bool newUnit) {
    speedUnitKMH = newUnit;
    write(speedUnitLabel, newUnit ? "kmh" : "mph");
    write(distanceUnitLabel, newUnit ? "KM" : "MI");
    GetFormattedDistanceTxt = newUnit ? FormattedDistanceDelegate([this] { return GetDistanceTxtKmh(); })
                                      : FormattedDistanceDelegate([this] { return GetDistanceTxtMph(); });
    // The race distance is in metres. 5000 becomes 5 km and the text "/5.00", or "/3.11" in miles.
    // The text is worked out here and not at each refresh, so it describes the race that was
    // current at this call. With no race it is "/0.00", which distanceText() leaves out.
    float km = 0;
    if (RacingController* racing = RacingController::instance())
        if (const RaceData* race = racing->currentRace()) km = race->distance * 0.001f;
    formattedMapDistanceString = fmt::format("/{:.2f}", newUnit ? km : km * hud_format::milesPerKm);
}

std::string InGameController::GetDistanceTxtKmh() const {
    const float km = carController ? carController->getDistance() : 0.0f;
    return hud_format::distanceText(km, formattedMapDistanceString);
}

std::string InGameController::GetDistanceTxtMph() const {
    const float km = carController ? carController->getDistance() : 0.0f;
    // Converts before the text is rounded to two decimals, so 10 km reads 6.21.
    return hud_format::distanceText(km * hud_format::milesPerKm, formattedMapDistanceString);
}

void InGameController::update() { refreshReadouts(); }

void InGameController::refreshReadouts() {
    const float t = now();
    // With the limit on, a refresh at t = 10.0 blocks the next ones until 10.2. The whole method
    // is skipped, so badges appear and vanish with the same delay as the numbers.
    if (isUIUpdatesLimited && nextUIUpdate > t) return;
    nextUIUpdate = t + kRefreshInterval;

    if (carController)
        write(speedValueLabel, hud_format::speedText(carController->currentSpeed, speedUnitKMH,
                                                     carController->carStatus == CarStatus::CRASHED));
    // Rounded down, unlike the speed: a score of 99.9 reads 99 until the full point is reached.
    write(scoreValueLabel, std::to_string(static_cast<long long>(std::floor(GameController::selfScore))));
    if (GetFormattedDistanceTxt) write(distanceValueLabel, GetFormattedDistanceTxt());

    // The flag makes showMultiplier() and hideMultiplier() run only when the state changes, while
    // the bar and the number are rewritten at every refresh. The two badges below follow the same
    // pattern.
    if (GameController::selfScoreMultiplier > 1) {
        if (!scoreMultiplierIsActive) showMultiplier();
        if (multiplierFG) multiplierFG->fillAmount = GameController::getSelfScoreMultiplierTimeLeftPercent();
        write(multiplierValueLabel, "x" + std::to_string(GameController::selfScoreMultiplier));
    } else if (scoreMultiplierIsActive) {
        hideMultiplier();
    }

    const std::string seconds = engine::Localization::instance().get("seconds");
    if (GameController::currentHighSpeedDuration > 0) {
        if (!highSpeedIsActive) showhighSpeedDuration();
        write(highSpeedValueLabel, fmt::format("{:.1f} {}", GameController::currentHighSpeedDuration, seconds));
    } else if (highSpeedIsActive) {
        hidehighSpeedDuration();
    }

    // On other lane types the wrong-lane badge is left exactly as it is, neither shown nor hidden.
    if (ApplicationController::currentLaneType == LaneType::Twoway) {
        if (GameController::currentOppositeLaneDuration > 0) {
            if (!wrongWayIsActive) showWrongLaneDuration();
            write(wrongLaneValueLabel, fmt::format("{:.1f} {}", GameController::currentOppositeLaneDuration, seconds));
        } else if (wrongWayIsActive) {
            hideWrongLaneDuration();
        }
    }
}

// Sets the flag that refreshReadouts() tests, then moves the whole score panel from x = 2 to x =
// -65 at once, without a transition. The other show and hide pairs differ only in panel, badge and
// flag.
void InGameController::showMultiplier() {
    scoreMultiplierIsActive = true;
    moveX(scoreRect, kBadgeShownX);
    paint(multiplierBG, greenColor);
}
void InGameController::hideMultiplier() {
    scoreMultiplierIsActive = false;
    moveX(scoreRect, kBadgeHiddenX);
    paint(multiplierBG, kWhite);
}
void InGameController::showhighSpeedDuration() {
    highSpeedIsActive = true;
    moveX(speedRect, kBadgeShownX);
    paint(highSpeedBG, greenColor);
}
void InGameController::hidehighSpeedDuration() {
    highSpeedIsActive = false;
    moveX(speedRect, kBadgeHiddenX);
    paint(highSpeedBG, kWhite);
}
void InGameController::showWrongLaneDuration() {
    wrongWayIsActive = true;
    moveX(distanceRect, kBadgeShownX);
    paint(wrongLaneBG, greenColor);
}
void InGameController::hideWrongLaneDuration() {
    wrongWayIsActive = false;
    moveX(distanceRect, kBadgeHiddenX);
    paint(wrongLaneBG, kWhite);
}

void InGameController::displayUI() {
    if (container) container->setActive(true);
}

void InGameController::hideUI() {
    if (container) container->setActive(false);
}

void InGameController::disableNotification(NotificationWidget&) {}

// ---- Countdown

void InGameController::startTimer(float initTime) {
    if (GameController* gc = GameController::instance()) gc->hideFlagAnimation();
    // Two countdowns would write to the same label in turn, so a running one ends before the new
    // one starts.
    stopTask(timer_);
    timer_ = startTask(countdown(initTime));
}

engine::Task InGameController::countdown(float initTime) {
    if (GameController::IsAnzuActive()) co_await engine::realSeconds(initTime);
    screenTimerBegan.raise();
    const bool raceStart = ApplicationController::currentGameType() == GameType::Racing &&
                           GameController::gameStatus() == GameStatus::STARTING;
    const float d1 = raceStart ? 0.3f : 0.2f;
    const float d2 = raceStart ? 0.7f : 0.1f;
    engine::ui::Text* label = timerLabel;
    // Undoes the fade and shrink of the previous step, which leaves the label transparent and at
    // 0.7 of its size.
    auto reset = [label](const std::string& text) {
        if (!label) return;
        label->object().setActive(true);
        label->text = text;
        label->color = kTimerGreen;
        label->object().transform.localScale = glm::vec3(1.0f);
    };
    // Each step holds d1, fades over d2 and ends `rest` after the fade began. All steps are
    // timed from one real-time origin so frame steps do not add up.
    const double origin = realNow();
    double stepStart = 0;
    // Captures locals of countdown() by reference, stepStart among them, so it has to be awaited
    // right here and must not be started as a task of its own that could outlive them.
    auto runStep = [&](double rest) -> engine::Task {
        const double fadeBegin = stepStart + d1;
        // The larger value keeps a short rest from cutting the fade off. For "3" at a race start
        // rest is 0.3 but the fade needs 0.7, so the step ends at 1.0.
        const double stepEnd = fadeBegin + std::max<double>(rest, d2);
        for (;;) {
            const double t = realNow() - origin;
            // Negative during the hold, so clamping keeps the digit solid; past the fade it stays
            // at 1, so the digit remains invisible for what is left of the step.
            const float k = std::clamp(static_cast<float>((t - fadeBegin) / d2), 0.0f, 1.0f);
            if (label) {
                label->color = glm::mix(kTimerGreen, glm::vec4(glm::vec3(kTimerGreen), 0.0f), k);
                label->object().transform.localScale = glm::vec3(glm::mix(1.0f, 0.7f, k));
            }
            // Tested after drawing, so the last frame of a step shows the finished fade.
            if (t >= stepEnd) break;
            co_await engine::nextFrame();
        }
        // Takes the planned end and not the current time. If a frame comes 0.05 seconds late, the
        // next step is that much shorter and the countdown as a whole stays on schedule.
        stepStart = stepEnd;
    };
    reset("3");
    co_await runStep(d1);
    for (const char* digit : {"2", "1"}) {
        reset(digit);
        co_await runStep(d2 + d1);
    }
    reset(engine::Localization::instance().get("go"));
    // Raised as "go" appears, not once it has faded. timerRunning() therefore stays true for one
    // more step after listeners are told.
    screenTimerEnded.raise();
    co_await runStep(d2 + d1);
    if (label) label->object().setActive(false);
}

// ---- Near-miss popups

glm::vec2 InGameController::calculateNearPassPosition(float direction) const {
    const float bikeX = bikeInViewport();
    float f = 0;
    float y = 220.0f;
    if (GameController::isfrontLiftActive) {
        f = direction * 0.05f + bikeX;
        y = 120.0f;
    } else {
        switch (cameraMode()) {
            case CameraMode::TOP: f = direction * 0.1f + bikeX; break;
            case CameraMode::FRONT:
            case CameraMode::HOOD: f = direction * 0.3f + 0.5f; break;
            case CameraMode::BACK: f = direction * 0.1f + 0.5f; break;
            case CameraMode::NONE: return {0.0f, 0.0f};
        }
    }
    const float width = nearPassContainer ? nearPassContainer->sizeDelta.x : 0.0f;
    return {f * width, y};
}

void InGameController::playNearMissAnimation(float direction, int score) {
    popup(calculateNearPassPosition(direction), score);
}

void InGameController::playNearMissAnimation(int laneIndex, int score) {
    // An index outside the prepared lanes shows no popup at all instead of falling back to some
    // other lane.
    if (laneIndex < 0 || laneIndex >= static_cast<int>(nearPassPositions.size())) return;
    popup(nearPassPositions[static_cast<std::size_t>(laneIndex)], score);
}

// Takes the pool's texts in turn. With three texts, a fourth popup within 0.6 seconds takes over
// the first one and cuts its animation short.
void InGameController::popup(glm::vec2 from, int score) {
    if (nearPassTexts.empty()) return;
    const int count = static_cast<int>(nearPassTexts.size());
    // The index is static and outlives a HUD, so it may not fit this pool's size. The double
    // modulo brings it into range even if negative: -1 with three texts gives 2.
    currentNearPassIndex = ((currentNearPassIndex % count) + count) % count;
    const auto index = static_cast<std::size_t>(currentNearPassIndex);
    engine::ui::Text* label = nearPassTexts[index];
    currentNearPassIndex = (currentNearPassIndex + 1) % count;
    // A reused text restarts: its older animation must not hide it half way.
    popupTasks_.resize(nearPassTexts.size());
    stopTask(popupTasks_[index]);
    label->text = "+" + std::to_string(score);
    label->color = nearPassColor;
    label->object().setActive(true);
    popupTasks_[index] = startTask(nearMiss(label, from));
}

// Lifts the text by 60 units over 0.6 seconds and fades it during the second half. At 0.45 seconds
// it is 45 units up and half faded.
engine::Task InGameController::nearMiss(engine::ui::Text* label, glm::vec2 from) {
    const float begin = now();
    auto* place = label->object().getComponent<engine::ui::RectTransform>();
    auto* shadow = label->object().getComponent<TextShadow>();
    for (;;) {
        // Capped, so a late last frame still draws the text exactly at the end of its path and
        // fully clear before it is hidden.
        const float t = std::min(now() - begin, kPopupSeconds);
        const glm::vec2 at = from + glm::vec2(0.0f, kPopupRise) * (t / kPopupSeconds);
        if (place) place->anchoredPosition = {at.x, -at.y};  // our interface's y points down
        const float fade = std::clamp((t - kPopupFadeFrom) / (kPopupSeconds - kPopupFadeFrom), 0.0f, 1.0f);
        label->color = hud_format::lerp8(nearPassColor, glm::vec4(glm::vec3(nearPassColor), 0.0f), fade);
        // The shadow has a colour of its own and must fade along, or a black copy would stay
        // behind the vanishing text.
        if (shadow) shadow->effectColor = hud_format::lerp8({0, 0, 0, 1}, {0, 0, 0, 0}, fade);
        if (now() - begin >= kPopupSeconds) break;
        co_await engine::endOfFrame();
    }
    label->object().setActive(false);
}

// ---- Cracked glass

float InGameController::bikeInViewport() const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera or a bike the middle of the screen is used, so popups still get a sensible
    // place.
    if (!camera || !carController) return 0.5f;
    const engine::Screen& screen = engine::Screen::current();
    const float aspect =
        screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    return viewportX(*camera, carController->transform().position(), aspect);
}

// The camera in use wins; DataController's mode counts only while there is no CameraController.
// NONE is the answer when neither exists.
CameraMode InGameController::cameraMode() const {
    if (CameraController* race = CameraController::instance()) return race->currentCameraSettings.mode;
    DataController* data = DataController::instance();
    return data ? data->cameraMode() : CameraMode::NONE;
}

// Does nothing unless the view is FRONT or HOOD and the quality level is above 0. Each side has
// its own task slot, so both can be cracked at once, while a second hit on one side starts that
// side afresh.
void InGameController::displayBrokenGlass(bool isLeft) {
    const CameraMode mode = cameraMode();
    if (mode != CameraMode::FRONT && mode != CameraMode::HOOD) return;
    if (DataController::qualityLevel() <= 0) return;
    engine::Object* overlay = isLeft ? brokenGlassLeftGO : brokenGlassRightGO;
    if (!overlay) return;
    engine::TaskHandle& task = glassTasks_[isLeft ? 0 : 1];
    stopTask(task);
    task = startTask(brokenGlass(overlay));
}

// Keeps the glass fully visible for one second, then fades it evenly over two: alpha is 0.5 two
// seconds after the hit, and the overlay is switched off after three.
engine::Task InGameController::brokenGlass(engine::Object* overlay) {
    auto* glass = overlay->getComponent<engine::ui::RawImage>();
    auto setAlpha = [glass](float a) {
        if (glass) glass->color.a = a;
    };
    // The last run left alpha close to 0, so it is restored before the overlay becomes visible.
    setAlpha(1.0f);
    overlay->setActive(true);
    co_await engine::seconds(1.0f);
    const float begin = now();
    while (now() - begin < 2.0f) {
        setAlpha(1.0f - 0.5f * (now() - begin));
        co_await engine::nextFrame();
    }
    overlay->setActive(false);
}
