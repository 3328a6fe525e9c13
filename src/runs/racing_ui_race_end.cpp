// The end of a career race: the result cards, the panel's menus and the way on to the results
// screen.
#include <cmath>

#include "core/application_controller.h"
#include "core/car_data.h"
#include "core/data_controller.h"
#include "core/game_colors.h"
#include "core/racing_controller.h"
#include "engine/l10n/localization.h"
#include "engine/scene/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/lookup.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/racing_ui_controller.h"

namespace {

constexpr float kCardSpacing = 290.0f;

engine::Object* child(engine::Object& o, const char* path) { return engine::ui::find(o, path); }
// Accepts null, so showChild can pass on a lookup that found nothing and a card lacking that
// element is skipped.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
void showChild(engine::Object& card, const char* path, bool on) { show(child(card, path), on); }
void setChildText(engine::Object& card, const char* path, std::string text) {
    if (auto* t = engine::ui::get<engine::ui::Text>(card, path)) t->text = std::move(text);
}
engine::ui::Image* childImage(engine::Object& card, const char* path) {
    return engine::ui::get<engine::ui::Image>(card, path);
}
void setPicture(engine::Object& card, const char* path, const std::string& sprite, glm::vec4 colour) {
    if (auto* image = childImage(card, path)) {
        image->sprite = sprite;
        image->color = colour;
    }
}
void paintChild(engine::Object& card, const char* path, glm::vec4 colour) {
    if (auto* image = childImage(card, path)) image->color = colour;
}

}  // namespace

// A skipped race counts as a win without its bonus. The flags are set before the flow starts
// because it reads isWin for the labels, the cards and the advance to the next race; when skipRace
// is false they stay as they were.
void RacingUIController::displayRaceEnd(bool skipRace) {
    if (skipRace) {
        isWin = true;
        isBonusWin = false;
    }
    displayRaceEndDelayed();
}

// Stopping the earlier task means a second call during the wait starts the wait again, instead of
// leaving two flows that would each fill the cards and advance the race.
void RacingUIController::displayRaceEndDelayed() {
    stopTask(raceEndTask_);
    raceEndTask_ = startTask(displayRaceEndFlow());
}

// Brakes, waits 1.5 s, then stops the car, fills the cards and opens the panel. The menus follow
// in their own task after another 1.5 s, so Continue becomes clickable about 3 s after the start.
engine::Task RacingUIController::displayRaceEndFlow() {
    InputController::isHardBrake = true;
    co_await engine::realSeconds(1.5f);
    if (carController) carController->stopCar();
    if (GameController* run = GameController::instance()) run->displayFlagAnimation();

    for (engine::Object* card : raceResults) show(card, false);
    // Racers beyond the number of cards get none, and spare cards stay hidden from the loop above.
    // Cards follow the order of racerCursors; the place shown on each comes from finalPos, not
    // from i.
    const int shown = static_cast<int>(std::min(racerCursors.size(), raceResults.size()));
    for (int i = 0; i < shown; ++i) {
        engine::Object& card = *raceResults[static_cast<std::size_t>(i)];
        // Centres the row on x = 0 for any number of cards: three stand at -290, 0 and 290, two at
        // -145 and 145.
        if (auto* rect = card.getComponent<engine::ui::RectTransform>())
            rect->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f) * kCardSpacing;
        card.setActive(true);
        fillResultCard(card, racerCursors[static_cast<std::size_t>(i)]);
    }
    show(vsGO, currentRace.racers.size() == 1);
    show(particles, isWin);
    show(winnerLabel, isWin);
    show(loserLabel, !isWin);
    if (raceEndContainer) {
        // buttonContinueClicked leaves this group at alpha 0, so it has to be made visible again
        // for the next race end.
        if (auto* racers = engine::ui::get<engine::ui::CanvasGroup>(*raceEndContainer, "racers")) racers->alpha = 1;
        // Continue waits for the panel's menus.
        showChild(*raceEndContainer, "clickArea", false);
        raceEndContainer->setActive(true);
    }
    stopTask(menusTask_);
    menusTask_ = startTask(enableRaceEndMenus());

    if (RacingController* racing = RacingController::instance()) {
        // Recorded ahead of setToNextRace, so it holds the map's lastRaceId as it stood before any
        // advance. Only a won NormalRacing race advances, and that includes a skipped one.
        if (Maps* map = racing->currentMap()) racing->lastPlayedRaceID = map->lastRaceId;
        if (isWin && currentRace.racingType == RacingType::NormalRacing) racing->setToNextRace();
    }
}

engine::Task RacingUIController::enableRaceEndMenus() {
    InputController::isHardBrake = true;
    co_await engine::realSeconds(1.5f);
    if (carController) carController->stopCar();
    TrafficController::hideTraffic();
    if (raceEndAnimator) raceEndAnimator->play("raceEnd");
    if (raceEndContainer) showChild(*raceEndContainer, "clickArea", true);
}

// Cards are reused from race to race, so both the player and the rival branch write the shared
// elements, clearing what does not apply. Id 0 is the player. Without an entry for the racer's
// label, the photo, name and flag keep their previous content.
void RacingUIController::fillResultCard(engine::Object& card, const RacerCursor& racer) {
    RacingController* racing = RacingController::instance();
    const RacerData* entry = racing ? racing->getRacerDataFromName(racer.label) : nullptr;
    const bool isPlayer = racer.id == 0;
    if (entry) {
        setPicture(card, "photo", entry->avatar.avatar, entry->avatar.color);
        setChildText(card, "name", entry->avatar.name);
        // The flag is shown by colour alone, with its sprite name cleared.
        setPicture(card, "info/flag", "", entry->avatar.flag);
    }
    const int pos = racer.finalPos;
    // Places count from 1 and the sprites from 0, so place 3 takes numberSprites[2]. A place
    // outside the list, such as 0, clears the sprite, while the text below still prints the
    // number.
    if (auto* number = childImage(card, "numberbg/number"))
        number->sprite = pos >= 1 && pos <= static_cast<int>(numberSprites.size())
                             ? numberSprites[static_cast<std::size_t>(pos - 1)]
                             : "";
    setChildText(card, "numberbg/number/value", std::to_string(pos));
    setChildText(card, "time", timeToString(racer.finalTime));

    if (!isPlayer) {
        if (auto* stars = childImage(card, "info/stars")) stars->sprite = entry ? entry->stars : "";
        setChildText(card, "info/level", "");
        if (auto* car = childImage(card, "car")) car->sprite = entry ? entry->vehiclePhoto : "";
        // A rival's rating rises with the race's difficulty: 200 at difficulty 0.5 shows 200 + 35
        // = 235. In the default rounding mode nearbyint takes halves to the even number, so 17.5
        // adds 18 and 52.5 adds 52. The player's rating below is shown without this addition.
        const int pr =
            (entry ? entry->vehiclePR : 0) + static_cast<int>(std::nearbyint(currentRace.difficulty * 70.0f));
        setChildText(card, "pr", std::to_string(pr));
        showChild(card, "youwin", false);
        showChild(card, "youlose", false);
    } else {
        if (auto* stars = childImage(card, "info/stars")) stars->sprite = starSprite;
        DataController* data = DataController::instance();
        setChildText(
            card, "info/level",
            engine::Localization::instance().get("Level") + " " + std::to_string(data ? data->playerLevel() : 1));
        if (auto* car = childImage(card, "car")) car->sprite = ApplicationController::playerCar;
        const CarData* bike = ApplicationController::getCarWithModel(ApplicationController::playerCar);
        setChildText(card, "pr", std::to_string(bike ? bike->currentPR() : 0));
        showChild(card, "youwin", isWin);
        showChild(card, "youlose", !isWin);
    }

    const bool noRivals = currentRace.racers.empty();
    // First place looks like a win only when it is one: a lost race's player is never styled the winner.
    const bool winner = pos == 1 && (!isPlayer || isWin);
    // A rival in first place gets the winner's look even though the player lost.
    if (winner) {
        showChild(card, "glow", !noRivals || isWin);
        showChild(card, "frame", !noRivals || isWin);
        card.transform.localScale = glm::vec3(1.1f);
        paintChild(card, "frame", GameColors::racerWinnerColors);
        paintChild(card, "numberbg", GameColors::racerWinnerColors);
    } else {
        showChild(card, "glow", false);
        // Among the cards without the winner's look, only a losing player's is framed, in the
        // loser colour, which marks it out from the rivals. The scale is reset below because the
        // card may have been enlarged in an earlier race.
        showChild(card, "frame", isPlayer && !isWin);
        card.transform.localScale = glm::vec3(1.0f);
        paintChild(card, "frame", GameColors::racerLoserColors);
        paintChild(card, "numberbg", GameColors::racerLoserColors);
    }
}

// The click area goes off together with the panel, before control passes to the results screen
// through displayGameOver.
void RacingUIController::buttonContinueClicked() {
    if (!raceEndContainer) return;
    if (auto* racers = engine::ui::get<engine::ui::CanvasGroup>(*raceEndContainer, "racers")) racers->alpha = 0;
    showChild(*raceEndContainer, "clickArea", false);
    raceEndContainer->setActive(false);
    if (GameController* run = GameController::instance()) run->displayGameOver();
}
