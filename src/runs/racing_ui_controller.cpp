/*
 * Runs the race HUD and settles the race: it ranks the racers by distance ridden, shows them in a
 * list, above the road and on a progress bar, and decides the result. After create has wired the
 * layout, start copies the current race and SetPlayers builds the racers; lateUpdate then moves
 * the cursors first and the timers after. The shared state is racerCursors, with the player at
 * index 0 and a finalPos of 0 for a racer still open. Finishing, elimination and running out of
 * time settle racers there, and endRacing settles the rest and books the result.
 */
#include "runs/racing_ui_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/game_clock.h"
#include "core/game_colors.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/ai_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/viewport_point.h"

namespace {

constexpr const char* kLayout = "ui/racing.json";
// These template paths start at the layout's root name, while the paths create looks up are
// relative to that root.
constexpr const char* kRowTemplate = "RacingHUD/racing/list/row";
constexpr const char* kCursorTemplate = "RacingHUD/racing/cursors/cursor";
constexpr const char* kPointTemplate = "RacingHUD/racing/progress/track/point";
// Length of the progress bar in layout units; a share of the course times this gives a point's x.
constexpr float kProgressWidth = 254.0f;
constexpr float kRowHeight = 44.0f;
constexpr float kPlayerRowWidth = 350.0f;
constexpr glm::vec2 kPointerSize{16.0f, 28.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr float kRowShade = 0.3f;
constexpr float kRowAlpha = 0.85f;
// Tickets of a won daily race by bonus day (day 1 first; day 6 and later pay the last).
constexpr int kDailyRaceTickets[] = {1, 1, 1, 1, 2, 3};

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
// The shortest decimal form of a number of seconds ("62", "62.5").
std::string plainNumber(float v) { return fmt::format("{}", v); }

// This helper and those below accept null, so an element absent from the layout is skipped and the
// rest of the HUD goes on working.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
engine::Object* child(engine::Object* o, const char* path) { return o ? engine::ui::find(*o, path) : nullptr; }
template <class T>
T* childComponent(engine::Object* o, const char* path) {
    engine::Object* c = child(o, path);
    return c ? c->getComponent<T>() : nullptr;
}
void setText(engine::ui::Text* t, std::string s) {
    if (t) t->text = std::move(s);
}
void setChildText(engine::Object* o, const char* path, std::string s) {
    setText(childComponent<engine::ui::Text>(o, path), std::move(s));
}
// Colours whichever of the two the child carries, an image, a text or both.
void paintChild(engine::Object* o, const char* path, glm::vec4 colour) {
    engine::Object* c = child(o, path);
    if (!c) return;
    if (auto* g = c->getComponent<engine::ui::Image>()) g->color = colour;
    if (auto* g = c->getComponent<engine::ui::Text>()) g->color = colour;
}
// A picture by its name, at its own size; we ship no pictures, so only the name changes.
void setSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}
engine::ui::RectTransform* rectOf(engine::Object* o) {
    return o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
}

GameStatus status() { return GameController::gameStatus(); }
float frameTime() { return engine::World::exists() ? engine::World::current().time().deltaTime : 0.0f; }

}  // namespace

// Finds the HUD in the current world on first use and remembers it, so callers may ask before
// awake has run. The result is null when there is no world or no HUD in it.
RacingUIController* RacingUIController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<RacingUIController>(true);
    return _instance;
}

bool RacingUIController::isOpen() {
    const RacingUIController* self = instance();
    return self && self->raceEndContainer && self->raceEndContainer->activeInHierarchy();
}

void RacingUIController::awake() { _instance = this; }

// Clears the pointer only if it is still this HUD's, so destroying an old one leaves a newer one
// registered.
void RacingUIController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Loads the layout, adds this component to its root and looks up the parts by path. The row,
// cursor and point found here are the layout's own samples: SetPlayers takes their parents for the
// real ones and then hides the samples.
RacingUIController& RacingUIController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, kLayout);
    auto& hud = root->addComponent<RacingUIController>();
    engine::Object& r = *root;
    hud.racingContainer = engine::ui::find(r, "racing");
    hud.titleLabel = engine::ui::get<engine::ui::Text>(r, "racing/title");
    hud.racingProgress = engine::ui::find(r, "racing/progress");
    hud.progressEnd = engine::ui::find(r, "racing/progress/track/end");
    hud.progressPoint = engine::ui::find(r, "racing/progress/track/point");
    hud.timerContainer = engine::ui::find(r, "racing/timer");
    hud.timerLabel = engine::ui::get<engine::ui::Text>(r, "racing/timer/value");
    hud.position = engine::ui::find(r, "racing/position");
    hud.playerPosition = engine::ui::get<engine::ui::Text>(r, "racing/position/value");
    hud.listItem = engine::ui::find(r, "racing/list/row");
    hud.racerCursor = engine::ui::find(r, "racing/cursors/cursor");
    hud.bonusContainer = engine::ui::find(r, "racing/bonus");
    hud.bonusStateIcon = engine::ui::get<engine::ui::Image>(r, "racing/bonus/icon");
    hud.bonusCommentLabel = engine::ui::get<engine::ui::Text>(r, "racing/bonus/comment");
    hud.bonusTimeLabel = engine::ui::get<engine::ui::Text>(r, "racing/bonus/time");
    hud.messageLabel = engine::ui::get<engine::ui::Text>(r, "racing/message");
    hud.raceEndContainer = engine::ui::find(r, "raceEnd");
    hud.particles = engine::ui::find(r, "raceEnd/particles");
    hud.winnerLabel = engine::ui::find(r, "raceEnd/winner");
    hud.loserLabel = engine::ui::find(r, "raceEnd/loser");
    hud.vsGO = engine::ui::find(r, "raceEnd/racers/vs");
    // Cards are numbered from 0 and the search stops at the first gap: with card0, card1 and card3
    // only two are taken.
    for (int i = 0;; ++i) {
        engine::Object* card = r.find("raceEnd/racers/card" + std::to_string(i));
        if (!card) break;
        hud.raceResults.push_back(card);
    }
    if (hud.raceEndContainer) {
        hud.raceEndAnimator = &hud.raceEndContainer->addComponent<engine::Animator>();
        if (auto* button = engine::ui::get<engine::ui::Button>(r, "raceEnd/clickArea")) {
            RacingUIController* self = &hud;
            button->onClick.add([self] { self->buttonContinueClicked(); });
        }
    }
    return hud;
}

// Switches the component off outside racing games and when there is no current race, so SetPlayers
// runs only with a race to show.
void RacingUIController::start() {
    _instance = this;
    if (ApplicationController::currentGameType() != GameType::Racing) {
        setEnabled(false);
        return;
    }
    RacingController* racing = RacingController::instance();
    const RaceData* race = racing ? racing->currentRace() : nullptr;
    if (!race) {
        xDebug::LogError("RacingUIController: no current race in the catalogue; the race HUD is off");
        setEnabled(false);
        return;
    }
    mainCamera = engine::Camera::main();
    carController = GameController::carController;
    show(racingContainer, true);
    // A copy, so the HUD keeps its own race data for the whole run.
    currentRace = *race;
    SetPlayers();
}

// Builds one row, marker and progress point per racer: index 0 is the player and index i is entry
// i - 1 of the race's racers. It runs from the last index down, so the player's elements are
// created last. Replacing the array here invalidates pointers into it.
void RacingUIController::SetPlayers() {
    engine::World& w = world();
    RacingController* racing = RacingController::instance();
    const std::size_t count = currentRace.racers.size() + 1;
    racerCursors.assign(count, RacerCursor{});
    for (int i = static_cast<int>(count) - 1; i >= 0; --i) {
        engine::Object* row =
            engine::ui::loadLayoutElement(w, kLayout, kRowTemplate, listItem ? listItem->parent() : nullptr);
        engine::Object* cursor =
            engine::ui::loadLayoutElement(w, kLayout, kCursorTemplate, racerCursor ? racerCursor->parent() : nullptr);
        engine::Object* point = engine::ui::loadLayoutElement(w, kLayout, kPointTemplate,
                                                              progressPoint ? progressPoint->parent() : nullptr);
        // The templates are shown and scaled to 1 explicitly, whatever state the layout gives
        // them.
        for (engine::Object* o : {row, cursor, point}) {
            o->transform.localScale = glm::vec3(1.0f);
            o->setActive(true);
        }
        if (auto* p = rectOf(point)) p->anchoredPosition = {0.0f, 0.0f};

        RacerCursor& rc = racerCursors[static_cast<std::size_t>(i)];
        rc.id = i;
        if (i >= 1) {
            rc.label = currentRace.racers[static_cast<std::size_t>(i - 1)];
            const RacerData* data = racing ? racing->getRacerDataFromName(rc.label) : nullptr;
            rc.name = data ? data->avatar.name : enumName(rc.label);
            // May still find no vehicle at this point; UpdateRacerCursors keeps asking until there
            // is one.
            if (racing && TrafficController::instance())
                rc.aiController = racing->getAiControllerForRacer(rc.label, TrafficController::instance()->activeAI);
            if (auto* photo = childComponent<engine::ui::Image>(row, "photo"); photo && data) {
                photo->sprite = data->avatar.photo;
                photo->color = data->avatar.color;
            }
            setChildText(cursor, "rank", "1");
        } else {
            rc.label = RacerLabels::Player;
            const RacerData* data = racing ? racing->getPlayerData() : nullptr;
            rc.name = data ? data->avatar.name : "Player";
            if (auto* photo = childComponent<engine::ui::Image>(row, "photo"); photo && data) {
                photo->sprite = data->avatar.photo;
                photo->color = data->avatar.color;
            }
            if (auto* rr = rectOf(row)) rr->sizeDelta.x = kPlayerRowWidth;
            if (auto* image = point->getComponent<engine::ui::Image>()) {
                image->sprite = playerPointer;
                image->color = GameColors::racePlayerColor;
            }
            if (auto* p = rectOf(point)) p->sizeDelta = kPointerSize;
        }
        setChildText(row, "name", rc.name);
        // Set before colourRow, which does nothing without the row's rect.
        rc.listRect = rectOf(row);
        if (i == 0) colourRow(rc, GameColors::racePlayerColor);
        rc.cursorGroup = cursor->getComponent<engine::ui::CanvasGroup>();
        rc.cursorRect = rectOf(cursor);
        rc.listRect = rectOf(row);
        rc.listFlag = child(row, "flag");
        rc.listCross = child(row, "cross");
        rc.listPos = childComponent<engine::ui::Text>(row, "position");
        rc.progressPoint = rectOf(point);
        rc.racerPos = childComponent<engine::ui::Text>(cursor, "rank");
        // Starting order until real places are known, with the player last: of 4 racers, index 3
        // shows 1 at height 0 and the player shows 4 at height 132.
        setText(rc.listPos, std::to_string(static_cast<int>(count) - i));
        if (rc.listRect)
            rc.listRect->anchoredPosition.y = kRowHeight * static_cast<float>(static_cast<int>(count) - 1 - i);
    }
    // Race ids count from 0, so the race with id 0 is titled "1.".
    setText(titleLabel, fmt::format("{}. {}", currentRace.id + 1, term("race_opt_" + lowerName(currentRace.raceMode))));
    show(listItem, false);
    show(racerCursor, false);
    show(progressPoint, false);
    show(racingProgress, true);
    show(progressEnd, true);
    if (currentRace.bonusType != RaceBonusType::None) writeBonusComment();
    show(bonusContainer, currentRace.bonusType != RaceBonusType::None);
    // Comes last, as it works on the cursors filled in above and sets their opening state for the
    // race mode.
    resetRace();
}

void RacingUIController::writeBonusComment() {
    std::string text = term("race_bonus_" + lowerName(currentRace.bonusType));
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, plainNumber(currentRace.bonusTime));
    setText(bonusCommentLabel, text);
}

// Puts the HUD and the racers back to the start of the race without rebuilding the elements.
// Clearing finalPos matters most: getRacePosition treats a place left there as taken and would
// push the racers down.
void RacingUIController::resetRace() {
    // A settlement still waiting from the race before must not end this one.
    cancelAllInvokes();
    stopTask(raceEndTask_);
    stopTask(menusTask_);
    hideMessage();
    setText(playerPosition, "0");
    switch (currentRace.raceMode) {
        case RaceMode::Elimination:
            // An elimination race has no finish line. The zero length makes UpdateCursor place the
            // progress points relative to the player instead of along a course.
            totalRaceDistance = 0;
            // raceTime keeps the full length of a round while raceTimer counts down, so the next
            // round can be refilled from it.
            raceTime = raceTimer = currentRace.time;
            show(position, true);
            show(progressEnd, false);
            show(timerContainer, true);
            setText(timerLabel, timeToString(raceTime));
            break;
        case RaceMode::Timed:
            totalRaceDistance = currentRace.distance;
            raceTime = raceTimer = currentRace.time;
            show(position, false);
            show(timerContainer, true);
            setText(timerLabel, timeToString(raceTime));
            break;
        default:
            totalRaceDistance = currentRace.distance;
            show(position, true);
            show(timerContainer, false);
            break;
    }
    for (RacerCursor& rc : racerCursors) {
        // Parks the marker far off the screen until UpdateCursor gives it a place.
        if (rc.cursorRect) rc.cursorRect->anchoredPosition = {0.0f, -5000.0f};
        if (rc.cursorGroup) rc.cursorGroup->alpha = 0;
        rc.eliminated = rc.raceEnded = false;
        rc.finalTime = 0;
        rc.finalPos = 0;
        show(rc.listCross, false);
        show(rc.listFlag, false);
        // Elimination or a large gap to the player may have hidden the point, and finishing hides
        // the marker.
        if (rc.progressPoint) rc.progressPoint->object().setActive(true);
        if (rc.cursorRect) rc.cursorRect->object().setActive(true);
        // Also takes the eliminated colour off the rows of the race before.
        colourRow(rc, rc.id == 0 ? GameColors::racePlayerColor : kWhite);
    }
    if (currentRace.bonusType == RaceBonusType::None) return;
    writeBonusComment();
    if (currentRace.bonusType == RaceBonusType::WhenFinishInTime) {
        if (bonusStateIcon) bonusStateIcon->object().setActive(false);
        setText(bonusTimeLabel, plainNumber(currentRace.bonusTime));
        bonusTime = bonusTimer = currentRace.bonusTime;
    } else {
        setText(bonusTimeLabel, "");
        if (bonusStateIcon) {
            bonusStateIcon->object().setActive(true);
            setSprite(bonusStateIcon,
                      currentRace.bonusType == RaceBonusType::WhenDoNotCrash ? bonusNoCrashSprite : bonusNoNitroSprite);
        }
    }
}

// Paints the name and place in the colour itself and the backgrounds in a shade of it: white gives
// 0.3 in each channel at 0.85 opacity.
void RacingUIController::colourRow(const RacerCursor& racer, glm::vec4 colour) {
    if (!racer.listRect) return;
    engine::Object* row = &racer.listRect->object();
    for (const char* part : {"name", "position"}) paintChild(row, part, colour);
    // Our backgrounds are plain panels: a dark shade of the colour keeps the texts readable.
    for (const char* part : {"left_bg", "right_bg"})
        paintChild(row, part, glm::vec4(glm::vec3(colour) * kRowShade, kRowAlpha));
}

// The cursors are kept up to date in every game status, but the clocks run only in play.
void RacingUIController::lateUpdate() {
    if (racerCursors.empty()) return;
    // Must come before the timers: a player who crosses the line in the frame the time runs out is
    // settled as finished first, and the timer then leaves that result alone.
    UpdateRacerCursors();
    if (status() != GameStatus::INGAME) return;
    if (currentRace.raceMode == RaceMode::Elimination || currentRace.raceMode == RaceMode::Timed) UpdateRaceTimer();
    if (currentRace.bonusType == RaceBonusType::WhenFinishInTime) UpdateBonusTimer();
}

// Distance ridden in kilometres, while the race's own distance is in metres. A racer without a
// vehicle counts as 0.
float RacingUIController::racerDistance(const RacerCursor& racer) const {
    if (racer.id == 0) return carController ? carController->getDistance() : 0.0f;
    return racer.aiController ? racer.aiController->getDistance() : 0.0f;
}

// One more than the number of racers ahead who are not eliminated, moved down past places already
// given out. If a rival has finished first and the player then rides further than it, the count
// gives 1, which is taken, so the player gets 2. Ask before writing a racer's finalPos, because
// its own place would count as taken too. Equal distances give equal places until one of the
// racers is settled.
int RacingUIController::getRacePosition(int racerIndex) const {
    const float distance = racerDistance(racerCursors[static_cast<std::size_t>(racerIndex)]);
    int pos = 1;
    for (const RacerCursor& other : racerCursors)
        if (other.id != racerIndex && !other.eliminated && racerDistance(other) > distance) ++pos;
    const auto taken = [this](int p) {
        return std::ranges::any_of(racerCursors, [p](const RacerCursor& rc) { return rc.finalPos == p; });
    };
    while (taken(pos)) ++pos;
    return pos;
}

// Counts the racers still open, neither eliminated nor finished.
int RacingUIController::getActiveRacerCount() const {
    return static_cast<int>(
        std::ranges::count_if(racerCursors, [](const RacerCursor& rc) { return !rc.eliminated && !rc.raceEnded; }));
}

// Returns null when nobody holds the place. Asking for 0 would find the first racer still open.
// The pointer leads into racerCursors and lasts only until SetPlayers fills it again.
RacerCursor* RacingUIController::getRacerCursorForFinalPosition(int position) {
    const auto it =
        std::ranges::find_if(racerCursors, [position](const RacerCursor& rc) { return rc.finalPos == position; });
    return it == racerCursors.end() ? nullptr : &*it;
}

void RacingUIController::UpdateRacerCursors() {
    // The rivals' vehicles may come onto the road after the HUD has started.
    if (RacingController* racing = RacingController::instance(); racing && TrafficController::instance())
        for (RacerCursor& rc : racerCursors)
            if (rc.id > 0 && !rc.aiController)
                rc.aiController = racing->getAiControllerForRacer(rc.label, TrafficController::instance()->activeAI);
    const RacerCursor& player = racerCursors.front();
    // Once the player is settled, the large place label keeps its last value.
    if (!player.raceEnded && !player.eliminated) setText(playerPosition, std::to_string(getRacePosition(0)));
    // The player is first in the array, so playerDistance is fresh before the rivals are compared
    // with it. If the player finishes in this pass, endRacing can settle the others, and the check
    // then skips them.
    for (RacerCursor& rc : racerCursors)
        if (!rc.raceEnded && !rc.eliminated) UpdateCursor(rc, getRacePosition(rc.id));
}

void RacingUIController::UpdateCursor(RacerCursor& rc, int racePos) {
    if (status() == GameStatus::INGAME) {
        setText(rc.listPos, std::to_string(racePos));
        setText(rc.racerPos, std::to_string(racePos));
        if (rc.listRect) rc.listRect->anchoredPosition.y = kRowHeight * static_cast<float>(racePos - 1);
    }
    const float distance = racerDistance(rc);
    if (rc.id == 0) playerDistance = distance;
    // The lead over the player in kilometres; negative means behind.
    const float d = distance - playerDistance;

    // Kilometres against metres: 2.5 ridden reaches a totalRaceDistance of 2500. Elimination is
    // left out because its length of 0 would count as reached at once.
    if (currentRace.raceMode != RaceMode::Elimination && !rc.raceEnded && !rc.eliminated &&
        distance * 1000.0f >= totalRaceDistance)
        racerReachedFinish(rc);

    if (rc.progressPoint) {
        if (totalRaceDistance > 0) {
            // Share of the course times the bar's length: 1.25 km of 2500 m puts the point at 127.
            rc.progressPoint->anchoredPosition.x = distance * 1000.0f / totalRaceDistance * kProgressWidth;
        } else if (rc.id == 0) {
            // Without a course the player stays in the middle and the bar covers half a kilometre
            // either way.
            rc.progressPoint->anchoredPosition.x = kProgressWidth * 0.5f;
        } else if (d > -0.5f && d < 0.5f) {
            // A rival 0.25 km ahead lands at 0.75 of the bar, x 190.5. Beyond half a kilometre its
            // point is hidden, so it has to be shown again here.
            rc.progressPoint->object().setActive(true);
            rc.progressPoint->anchoredPosition.x = (d + 0.5f) * kProgressWidth;
        } else {
            rc.progressPoint->object().setActive(false);
        }
    }

    if (!rc.cursorGroup || !rc.cursorRect) return;
    // Only rivals level with the player or up to 150 m ahead get a marker over the road.
    if (rc.id == 0 || d < 0.0f || d > 0.15f || !rc.aiController || !mainCamera) {
        rc.cursorGroup->alpha = 0;
        return;
    }
    const engine::Screen& screen = engine::Screen::current();
    const float aspect =
        screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    // Aims two units above the vehicle's position, so the marker floats over it.
    const glm::vec3 at =
        viewportPoint(*mainCamera, rc.aiController->transform().position() + glm::vec3(0, 2, 0), aspect);
    // Our anchors run from the top; the viewport's y from the bottom.
    const glm::vec2 anchor{std::clamp(at.x, 0.0f, 1.0f), 1.0f - at.y};
    rc.cursorRect->anchorMin = rc.cursorRect->anchorMax = anchor;
    // Full strength up to a depth of 15, then fading with distance: 30 gives 0.5. Zero or negative
    // depth gives 0, which hides the marker and keeps the division valid. The scale follows the
    // same value but stops at 0.9.
    const float c = at.z > 0.0f ? std::clamp(15.0f / at.z, 0.0f, 1.0f) : 0.0f;
    rc.cursorRect->object().transform.localScale = glm::vec3(std::min(c, 0.9f));
    rc.cursorGroup->alpha = c;
    // Brings the marker's tilt into the range above -180 up to 180, so that its size can be
    // compared: 270 becomes -90.
    float a = std::fmod(rc.cursorRect->object().transform.localEulerAngles.z, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    // A tilt of up to 45 degrees leaves the marker on its anchor. Beyond that it is shifted up to
    // 45 units: at 90 degrees the sine of 45 gives about 31.8.
    rc.cursorRect->anchoredPosition = {0.0f, 45.0f * std::sin(glm::radians(std::max(std::abs(a) - 45.0f, 0.0f)))};
}

// Settles a racer at the line once. A rival's finish only fixes its time and place; the player's
// ends the race, with the result read from the place just given.
void RacingUIController::racerReachedFinish(RacerCursor& rc) {
    if (rc.raceEnded) return;
    rc.finalTime = GameController::gameTime();
    // The place is worked out while finalPos is still 0, so the racer does not block its own
    // place.
    rc.finalPos = getRacePosition(rc.id);
    rc.raceEnded = true;
    show(rc.listFlag, true);
    if (rc.cursorRect) rc.cursorRect->object().setActive(false);
    if (rc.id == 0) endRacing(RaceState::None);
}

// In a timed race the clock stops at zero and the player has lost; in an elimination race each
// zero puts out the last racer and starts a new round.
void RacingUIController::UpdateRaceTimer() {
    raceTimer -= frameTime();
    if (currentRace.raceMode == RaceMode::Timed) {
        if (raceTimer < 0) {
            // Held at zero, the clock falls below it again next frame, so the raceEnded check
            // below keeps the loss from being scheduled twice.
            raceTimer = 0;
            RacerCursor& player = racerCursors.front();
            // The player is placed where it rides, not first: a lost race never reads as a win.
            if (!player.raceEnded) {
                player.finalPos = getRacePosition(0);
                player.finalTime = GameController::gameTime();
                player.raceEnded = true;
                invoke("lostRacingDelayed", 0.5f, [this] { lostRacingDelayed(); });
            }
        }
    } else if (raceTimer <= 0) {
        // Refilled in full; the fraction of a frame past zero is not carried into the next round.
        raceTimer = raceTime;
        // A lone survivor is not put out; eliminateLastRacer schedules the win when it leaves only
        // one.
        if (getActiveRacerCount() >= 2) eliminateLastRacer();
    }
    setText(timerLabel, timeToString(raceTimer));
}

// Puts out the racer with the highest place number. The comparison is strict, so of racers sharing
// that place the one earlier in the array goes, which means the player before a rival.
void RacingUIController::eliminateLastRacer() {
    RacerCursor* last = nullptr;
    int lastPos = 0;
    for (RacerCursor& rc : racerCursors) {
        if (rc.eliminated) continue;
        const int pos = getRacePosition(rc.id);
        if (!last || pos > lastPos) {
            last = &rc;
            lastPos = pos;
        }
    }
    if (!last) return;
    // lastPos was found while the racer was still open. It now counts as taken: with 4 racers, the
    // first one out holds 4 and the next gets 3.
    last->finalPos = lastPos;
    last->finalTime = GameController::gameTime();
    // Both flags are needed: eliminated drops the racer from the count of those ahead, and
    // raceEnded stops its updates and makes endRacing keep its place and time.
    last->eliminated = last->raceEnded = true;
    if (last->progressPoint) last->progressPoint->object().setActive(false);
    show(last->listCross, true);
    colourRow(*last, GameColors::raceEliminatedColor);
    showMessage(last->name + " " + term("eliminated"), 1.0f);
    if (last->id > 0) {
        // An eliminated rival leaves the road, and the lane queries with it.
        if (last->aiController) {
            if (TrafficController* traffic = TrafficController::instance()) traffic->makeReusable(*last->aiController);
            last->aiController->isActive = false;
        }
        // Counted after the flags are set, so going from two racers to one schedules the win. The
        // delay leaves the message on screen for a second before the race ends.
        if (getActiveRacerCount() == 1) invoke("winRacingDelayed", 1.0f, [this] { winRacingDelayed(); });
    } else {
        invoke("lostRacingDelayed", 1.0f, [this] { lostRacingDelayed(); });
    }
}

void RacingUIController::UpdateBonusTimer() {
    bonusTimer -= frameTime();
    if (bonusTimer <= 0) {
        setText(bonusTimeLabel, "");
        if (status() == GameStatus::INGAME) setRaceBonus(false);
    } else {
        // Whole seconds rounded down, so 9.8 shows 9 and the last second shows 0.
        setText(bonusTimeLabel, std::to_string(static_cast<int>(std::floor(bonusTimer))));
    }
}

// Shows the bonus as won or lost on the HUD. The value kept here is provisional: endRacing decides
// it again for a winner and clears it for a loser.
void RacingUIController::setRaceBonus(bool isSuccess) {
    if (currentRace.bonusType == RaceBonusType::None) return;
    isBonusWin = isSuccess;
    if (currentRace.bonusType == RaceBonusType::WhenFinishInTime) setText(bonusTimeLabel, "");
    if (bonusStateIcon) {
        bonusStateIcon->object().setActive(true);
        setSprite(bonusStateIcon, isSuccess ? bonusSuccessfulSprite : bonusFailedSprite);
        bonusStateIcon->color = isSuccess ? GameColors::valueIncreaseColor : GameColors::valueDecreaseColor;
    }
}

// Ends the race: it settles the racers still open, decides the win, books the reward or the loss,
// and then either offers a second chance or shows the race end. Win and Lost are taken as given,
// while None reads the result from the player's place.
void RacingUIController::endRacing(RaceState state) {
    // Delayed calls can arrive after the race is over or while the offer is open; without this
    // check they would book the result again.
    if (status() == GameStatus::GAMEOVER || ExtraLifeUIController::isOpen) return;
    const bool elimination = currentRace.raceMode == RaceMode::Elimination;
    const float now = GameController::gameTime();
    for (RacerCursor& rc : racerCursors) {
        if (rc.raceEnded) continue;
        // Settled one at a time, so a place given to one racer is already taken for the next, even
        // when their distances are equal.
        rc.finalPos = getRacePosition(rc.id);
        rc.raceEnded = true;
        show(rc.listFlag, true);
        if (rc.cursorRect) rc.cursorRect->object().setActive(false);
        // In an elimination race the time is simply now. Otherwise 0 marks a rival whose arrival
        // is estimated below.
        rc.finalTime = elimination ? now : 0.0f;
        if (rc.id > 0 && rc.finalTime == 0 && rc.aiController) {
            // The rest of the course at the rival's top speed (km/h), in seconds.
            const float topSpeed = std::max(rc.aiController->topSpeed, 1.0f);
            // With 0.5 km left at 180 km/h this adds 10 seconds to the current time. The floor of
            // 1 on the top speed avoids dividing by zero.
            rc.finalTime = now + (currentRace.distance / 1000.0f - rc.aiController->getDistance()) / topSpeed * 3600.0f;
        }
    }

    float finishTime = 0;
    switch (state) {
        case RaceState::Lost: isWin = isBonusWin = false; break;
        case RaceState::Win: isWin = true; break;
        case RaceState::None:
            // Needs the player's place already settled, either by the caller or by the loop above.
            isWin = racerCursors.front().finalPos == 1;
            finishTime = racerCursors.front().finalTime;
            if (!isWin) isBonusWin = false;
            break;
    }

    DataController* data = DataController::instance();
    const LevelType level = ApplicationController::currentLevelType();
    const bool normal = currentRace.racingType == RacingType::NormalRacing;
    // Must be booked before the offer is decided below, because the count read there includes this
    // loss.
    if (!isWin && normal && data) data->addLoseRaceForRace(level, currentRace.id);
    if (isWin) {
        // Decided from the run itself, replacing what the HUD showed during the race.
        switch (currentRace.bonusType) {
            case RaceBonusType::WhenFinishInTime: isBonusWin = finishTime <= currentRace.bonusTime; break;
            case RaceBonusType::WhenNotUseNitro: isBonusWin = !GameController::isNitroUsed; break;
            case RaceBonusType::WhenDoNotCrash: isBonusWin = GameController::crashCount == 0; break;
            case RaceBonusType::None: isBonusWin = false; break;
        }
        if (currentRace.racingType == RacingType::DailyRacing && data) {
            const int day = RacingController::instance() ? RacingController::instance()->currentBonusDay : 0;
            // Bonus day 0 (none claimed yet) pays as day 1.
            const int index = std::clamp(day - 1, 0, static_cast<int>(std::size(kDailyRaceTickets)) - 1);
            // Day 5 reads index 4 and pays 2 tickets; day 9 is held at the last index and pays 3.
            data->AddTickets(kDailyRaceTickets[index], "DailyRacing");
            data->setLastClaimedDailyBonusDayNumber(day);
            // Cuts the local time down to its day and adds one, so the next bonus starts at
            // midnight and not 24 hours from now.
            data->setNextBonusDate(std::chrono::floor<std::chrono::days>(game_clock::trustedLocalNow()) +
                                   std::chrono::days{1});
        }
        if (data) data->setWins(data->wins() + 1);
    }

    // Offered from the second loss of the same normal race onwards, never in a boss race. Without
    // a data controller there is no count and so no offer.
    const bool offer = normal && currentRace.raceMode != RaceMode::Boss && !isWin && data &&
                       data->getLoseRaceCountForRace(level, currentRace.id) >= 2;
    if (offer) {
        if (ExtraLifeUIController* popup = ExtraLifeUIController::instance()) {
            popup->display(true);
            // Leaves without showing the race end, since the popup is now in charge of what
            // follows.
            return;
        }
        xDebug::LogError("RacingUIController: no second-chance offer in the scene; the race ends");
    }
    if (GameController* run = GameController::instance()) run->displayRaceEnd(false);
}

// Shows the text as given, without looking it up, so callers pass it already translated.
void RacingUIController::showMessage(const std::string& messageKey, float time) {
    setText(messageLabel, messageKey);
    // Drops the hide still pending from an earlier message, which would otherwise wipe this one
    // too soon.
    cancelInvoke("hideMessage");
    invoke("hideMessage", time, [this] { hideMessage(); });
}

void RacingUIController::hideMessage() { setText(messageLabel, ""); }

// Minutes, seconds and hundredths: 62.345 gives "01:02:34". Times below zero show as zero, and the
// minutes start again at 0 after an hour.
std::string RacingUIController::timeToString(float time) {
    // Rounded to whole milliseconds first, so the fields are cut from one integer and cannot
    // disagree; the last digit is then dropped, not rounded.
    const long long ms = std::max(0LL, std::llround(static_cast<double>(time) * 1000.0));
    return fmt::format("{:02}:{:02}:{:02}", (ms / 60000) % 60, (ms / 1000) % 60, (ms % 1000) / 10);
}
