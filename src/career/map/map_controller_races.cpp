// The race points of the current map, the race list and the information on the chosen race.
#include <algorithm>
#include <cctype>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "career/map/career_map_data.h"
#include "career/map/map_controller.h"
#include "career/map/race_point.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/game_colors.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/l10n/localization.h"
#include "engine/ui/lookup.h"
#include "engine/ui/walk.h"
#include "menus/widgets/interface_sound.h"
#include "online/multiplayer_connection.h"

namespace {

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
// The picture of an avatar; we ship no pictures, so the avatar's colour stands for it.
void showAvatar(engine::ui::Image* image, const AvatarData& avatar, bool black) {
    if (!image) return;
    image->sprite = avatar.avatar;
    image->color = black ? glm::vec4(0, 0, 0, 1) : avatar.color;
}

// Modes with no case of their own end at the normal sprite, so the caller gets a picture name for
// every value.
const std::string& modeSprite(const MapController& map, RaceMode mode) {
    switch (mode) {
        case RaceMode::NoTraffic: return map.raceNoTrafficSprite;
        case RaceMode::NoNitro: return map.raceNoNitroSprite;
        case RaceMode::NoCrash: return map.raceNoCrashSprite;
        case RaceMode::Elimination: return map.raceEliminationSprite;
        case RaceMode::Timed: return map.raceTimedSprite;
        case RaceMode::Boss: return map.raceBossSprite;
        case RaceMode::Normal: break;
    }
    return map.raceNormalSprite;
}

// The boss of a map, or on a finished City map the player, who has taken its place.
const RacerData* bossOf(RacingController& racing, const RaceData& race, const Maps& map) {
    // Races with an id below lastRaceId count as won. With 20 City races the last one has id 19,
    // and lastRaceId reaches 20 only when that one is won too.
    if (map.levelType == LevelType::City && map.lastRaceId == static_cast<int>(map.races.size()))
        return racing.getPlayerData();
    // The boss is the first racer listed for the race. A race without racers has none, so callers
    // must cope with null.
    return race.racers.empty() ? nullptr : racing.getRacerDataFromName(race.racers.front());
}

}  // namespace

// Points are found by name, which is the race id as decimal text. The result is null when no map
// is current, the map has no point holder or no point bears the id.
engine::Object* MapController::racePoint(int id) const {
    if (currentMapId < 0 || currentMapId >= static_cast<int>(levels.size())) return nullptr;
    engine::Object* holder = levels[static_cast<std::size_t>(currentMapId)].racePoints;
    return holder ? holder->findChild(std::to_string(id)) : nullptr;
}

// The picture is sized and tinted before the racing data is looked at, so that part is done even
// without it. The crew panel is filled from inside the point loop when a boss race comes up; a map
// without such a race leaves the panel as it was.
void MapController::refreshMapRaces() {
    // The ring is parked here until a current point claims it. On a finished map lastRaceId lies
    // past the last id, no point matches and the ring stays parked.
    if (mapRing) mapRing->anchoredPosition = {0, 1000};
    if (currentMapId < 0 || currentMapId >= static_cast<int>(levels.size())) return;
    const LevelData& level = levels[static_cast<std::size_t>(currentMapId)];
    if (mapImage) {
        if (auto* rect = mapImage->object().getComponent<engine::ui::RectTransform>())
            rect->sizeDelta.x = static_cast<float>(level.mapBackgroundLength);
        // The picture's parent must be as wide as the picture itself, because scrollToRacePoint
        // takes the picture's width as the length of the map.
        if (engine::Object* content = mapImage->object().parent())
            if (auto* rect = content->getComponent<engine::ui::RectTransform>())
                rect->sizeDelta.x = static_cast<float>(level.mapBackgroundLength);
        mapImage->sprite = level.mapSprite;
        const auto& panels = CareerMapData::current().maps;
        const auto panel = std::ranges::find(panels, level.type, [](const CareerMapPanel& p) { return p.level.type; });
        if (panel != panels.end()) mapImage->color = panel->colour;
    }
    RacingController* racing = RacingController::instance();
    Maps* map = racing ? racing->getMapFromLevelType(level.type) : nullptr;
    if (!racing || !map || !level.racePoints) return;
    DataController* data = DataController::instance();
    const int last = map->lastRaceId;
    const int count = static_cast<int>(map->races.size());
    for (const auto& child : level.racePoints->children()) {
        engine::Object& point = *child;
        int id = 0;
        // Children whose name does not start with a number are not race points; stoi throws for
        // them and they are skipped.
        try {
            id = std::stoi(point.name);
        } catch (const std::exception&) {
            continue;
        }
        // The name decides the index, so it is checked against the race list first. A point beyond
        // the list keeps the colours it has.
        const RaceData* race = id >= 0 && id < count ? &map->races[static_cast<std::size_t>(id)] : nullptr;
        if (!race) continue;
        // With lastRaceId at 4, races 0 to 3 are won, race 4 is the current one and races from 5
        // on are locked.
        if (id > last) {
            paintRacePoint(point, GameColors::racePointLocked, GameColors::racePointLine);
        } else if (id == last) {
            paintRacePoint(point, GameColors::racePointCurrent, GameColors::racePointLine);
            if (mapRing)
                if (auto* rect = point.getComponent<engine::ui::RectTransform>())
                    mapRing->anchoredPosition = rect->anchoredPosition;
        } else {
            // A won race takes the done colour on its plate only when its bonus is won as well.
            // The line on is painted done either way, since the next race is already open.
            const bool bonus = data && data->getRaceBonusState(level.type, id);
            paintRacePoint(point, bonus ? GameColors::racePointDone : GameColors::racePointActive,
                           GameColors::racePointDone);
        }
        if (engine::Object* icon = point.find("icon"))
            if (auto* image = icon->getComponent<engine::ui::Image>())
                image->sprite = modeSprite(*this, race->raceMode);
        if (race->raceMode != RaceMode::Boss) continue;
        const RacerData* boss = bossOf(*racing, *race, *map);
        if (!boss) continue;
        // This one avatar stays black until the last race is reached: with 20 races it is black
        // while lastRaceId is below 19. The race information does the same through `reachable`.
        const bool black = boss->avatar.avatar == "avatar20" && last < count - 1;
        showAvatar(racesBossPhoto, boss->avatar, black);
        if (racesBossBg) {
            racesBossBg->sprite = level.mapBossBgSprite;
            const auto& panels = CareerMapData::current().maps;
            const auto panel =
                std::ranges::find(panels, level.type, [](const CareerMapPanel& p) { return p.level.type; });
            if (panel != panels.end()) racesBossBg->color = panel->bossBackground;
        }
        if (racesTitle) racesTitle->text = term(lowerName(level.type) + "CrewName");
        // The share of races won: 5 of 20 gives 0.25 and the text "%25". The cast drops fractions,
        // so 1 of 3 reads "%33".
        const float progress = last <= 0 ? 0.0f : static_cast<float>(last) / static_cast<float>(count);
        if (mapRacesProgress) mapRacesProgress->fillAmount = progress;
        if (racesProgress)
            racesProgress->text = last <= 0 ? "%0" : "%" + std::to_string(static_cast<int>(progress * 100.0f));
    }
}

// currentRaceId must be stored before setCurrentRaceInfo runs, because that method reads the
// chosen race back from RacingController. The scroll comes last and only sets the target in
// mapScrollPos.
void MapController::buttonRaceClicked(engine::ui::Toggle& point) {
    engine::Object* holder = point.object().parent();
    // A toggle under a hidden holder belongs to a map that is not on show; it must neither make a
    // sound nor change the chosen race.
    if (!holder || !holder->activeInHierarchy()) return;
    playInterfaceSound(AudioType::UI_CLICK);
    RacingController* racing = RacingController::instance();
    if (!racing) return;
    racing->currentRacingType = RacingType::NormalRacing;
    int id = 0;
    try {
        id = std::stoi(point.object().name);
    } catch (const std::exception&) {
        return;
    }
    if (Maps* map = racing->currentMap()) map->currentRaceId = id;
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    setCurrentRaceInfo();
    scrollToRacePoint(point.object());
    xDebug::LogDebug(fmt::format("ButtonRaceClicked eXW id: {}", id));
}

// Three states steer the panel: a reachable race may be entered, a won race pays no prize again,
// and a completed one has its bonus too and cannot be started. Without a current map and race the
// panel is left untouched.
void MapController::setCurrentRaceInfo() {
    RacingController* racing = RacingController::instance();
    Maps* map = racing ? racing->currentMap() : nullptr;
    const RaceData* race = racing ? racing->currentRace() : nullptr;
    if (!map || !race) return;
    DataController* data = DataController::instance();
    const int count = static_cast<int>(map->races.size());
    const bool reachable = map->lastRaceId >= map->currentRaceId;
    // The other mode panels are hidden only when this one is about to open; a change of race in an
    // open panel just swaps its contents.
    if (raceInfoContainer && !raceInfoContainer->activeSelf()) hideAllModeInfo();
    show(raceInfoContainer, true);
    if (raceIconBg) raceIconBg->color = reachable ? GameColors::racePointActive : GameColors::racePointLocked;

    // Distances are in metres, so 3200 reads "3.2 KM"; miles divide by 1609.344. Without a
    // DataController kilometres are used.
    const bool kmh = !data || data->speedUnitKMH();
    if (distanceLabel) distanceLabel->text = term("distance");
    if (distance)
        distance->text = fmt::format("{} {}", race->distance / (kmh ? 1000.0f : 1609.344f), kmh ? "KM" : "MI");
    if (raceIcon) raceIcon->sprite = modeSprite(*this, race->raceMode);
    // An elimination race is measured by time, so its label and value replace the distance written
    // just above.
    if (race->raceMode == RaceMode::Elimination) {
        if (distanceLabel) distanceLabel->text = term("time");
        if (distance) distance->text = fmt::format("{} {}", race->time, term("seconds"));
    }
    // Race ids count from 0 while the player sees numbers from 1.
    if (raceMode) raceMode->text = fmt::format("{}. {}", race->id + 1, term("race_opt_" + lowerName(race->raceMode)));
    if (raceComment) raceComment->text = term("race_comment_" + lowerName(race->raceMode));

    show(iconDay, race->weatherType == WeatherType::Day);
    show(iconEvening, race->weatherType == WeatherType::Evening);
    show(iconNight, race->weatherType == WeatherType::Night);
    show(iconSunny, !race->rain && !race->snow);
    show(iconSnow, race->snow);
    show(iconRain, race->rain);
    show(iconPolice, race->policeRate > 0);
    show(iconNoPolice, race->policeRate == 0);
    show(iconTraffic, race->trafficRate > 0);
    show(iconNoTraffic, race->trafficRate == 0);
    if (difficultyBar) difficultyBar->fillAmount = race->difficulty * 10.0f / 10.0f;

    const bool won = race->id < map->lastRaceId;
    if (prizeCoin) prizeCoin->text = won ? "0©" : std::to_string(race->prizeCoin) + "©";
    // The last City race counts as completed once the whole map is won, even if its bonus was
    // never earned, so it cannot be started again.
    const bool lastOfFinishedCity =
        map->levelType == LevelType::City && map->lastRaceId == count && race->id == count - 1;
    const bool completed = (data && data->getRaceBonusState(map->levelType, race->id)) || lastOfFinishedCity;
    // For a bonus of 500 the label reads "+500©" before the race is won, "500©" when only the
    // bonus is left to earn, and "0©" once completed.
    if (bonusCoin) bonusCoin->text = completed ? "0©" : (won ? "" : "+") + std::to_string(race->bonusCoin) + "©";
    if (bonusComment) {
        std::string text = term("race_bonus_" + lowerName(race->bonusType));
        // The translated text may carry one "%1" for the bonus time; a text without it is shown as
        // it is.
        if (const auto p = text.find("%1"); p != std::string::npos)
            text.replace(p, 2, fmt::format("{}", race->bonusTime));
        bonusComment->text = text;
    }

    const bool timed = race->raceMode == RaceMode::Timed;
    const bool bossRace = race->raceMode == RaceMode::Boss;
    // The timed, boss and racers blocks exclude each other, so one of them is shown for any race.
    show(timedBg, timed);
    if (timedLabel) timedLabel->text = timeToString(race->time);
    show(bossGO, bossRace);
    show(racersGO, !timed && !bossRace);
    if (bossRace)
        if (const RacerData* boss = bossOf(*racing, *race, *map)) {
            const bool black = boss->avatar.avatar == "avatar20" && !reachable;
            showAvatar(bossPhoto, boss->avatar, black);
            // Halving the colour halves its alpha too; the added 0.5 brings an opaque avatar
            // colour back to alpha 1. The 0.6 and 0.4 used for the racers work the same way.
            if (bossBg) bossBg->color = boss->avatar.color * 0.5f + glm::vec4(0, 0, 0, 0.5f);
            if (bossName) bossName->text = boss->avatar.name;
            if (bossStars) bossStars->sprite = boss->stars;
        }
    if (!timed && !bossRace)
        for (std::size_t i = 0; i < racerPhoto.size(); ++i) {
            // A race may list fewer racers than there are slots. A slot without a known racer
            // hides its photo and gets the empty background; racerBg is indexed in step with
            // racerPhoto and must be at least as long.
            const RacerData* racer = i < race->racers.size() ? racing->getRacerDataFromName(race->racers[i]) : nullptr;
            if (racerPhoto[i]) racerPhoto[i]->object().setActive(racer != nullptr);
            if (racer) showAvatar(racerPhoto[i], racer->avatar, false);
            if (racerBg[i])
                racerBg[i]->color =
                    racer ? racer->avatar.color * 0.6f + glm::vec4(0, 0, 0, 0.4f) : GameColors::racerBgEmpty;
        }

    // Locked, done and the race button cover all cases between them, and one of the three is on at
    // a time.
    show(raceLocked, !reachable);
    show(raceDone, reachable && completed);
    const bool canRace = reachable && !completed;
    if (raceButtonBg) raceButtonBg->object().setActive(canRace);
    if (raceButton)
        if (auto* image = raceButton->getComponent<engine::ui::Image>()) {
            // Yellow marks a race already won that is run again for its bonus, red one that is
            // still to be won.
            image->sprite = won ? buttonYellowSprite : buttonRedSprite;
            image->color = won ? glm::vec4(0.88f, 0.63f, 0.13f, 1) : glm::vec4(0.82f, 0.23f, 0.16f, 1);
        }

    if (data) showRaceTrainer(*data, *map, *race);
}

// Picks the tutorial hints that fit the chosen race and the progress on its map. The checks are
// not exclusive: the last race, the village and the first race are tested in turn, so one call can
// ask for several hints.
void MapController::showRaceTrainer(DataController& data, const Maps& map, const RaceData& race) {
    const int count = static_cast<int>(map.races.size());
    const bool reached = race.id == map.lastRaceId;
    const bool city = map.levelType == LevelType::City;
    // On the last race, a finished City map gives the end hint, a boss just reached on another map
    // the boss hint, and the City's last race just reached the final race hint. The boss hint is
    // the one without a DataController flag.
    if (race.id == count - 1) {
        if (!reached && map.lastRaceId >= count && city && data.shouldDisplayTrainerForTheEnd())
            TrainerController::display(TrainingTypes::TheEnd, bossBg, 100, false, 0);
        else if (reached && !city)
            TrainerController::display(TrainingTypes::Boss, bossBg, 100, false, 0);
        else if (reached && data.shouldDisplayTrainerForFinalRace())
            TrainerController::display(TrainingTypes::FinalRace, bossBg, 100, false, 0);
    }
    if (map.levelType == LevelType::Village && reached) {
        if (data.shouldDisplayTrainerForPolice() && race.policeRate > 0 && iconPolice)
            TrainerController::display(TrainingTypes::Police, iconPolice->getComponent<engine::ui::Image>(), 60, false,
                                       0);
        // Id 2 is the third village race; the hint comes when it is the next one to win.
        if (data.shouldDisplayTrainerForUpgrade() && race.id == 2 && mapGarageButton) {
            show(mapGarageUpgrade, true);
            engine::Object* holder = mapGarageButton->parent();
            auto* image = holder ? holder->getComponent<engine::ui::Image>() : nullptr;
            // Our garage button is its own picture; its parent is the whole screen.
            if (!image || holder == container) image = mapGarageButton->getComponent<engine::ui::Image>();
            TrainerController::display(TrainingTypes::Upgrade, image, 100, false, 0);
        }
    }
    if (data.shouldDisplayFirstRaceFromMap())
        TrainerController::display(TrainingTypes::FirstRaceFromRaceSelect, raceButtonBg, 100, true, 0);
}

void MapController::buttonGoRaceList() {
    DataController* data = DataController::instance();
    // Cleared before the point is chosen, because choosing it rebuilds the race information, and
    // showRaceTrainer reads this flag.
    if (data) data->setShouldDisplayFirstRaceFromMap(false);
    RacingController* racing = RacingController::instance();
    Maps* map = racing ? racing->currentMap() : nullptr;
    if (!map) return;
    // A finished map has lastRaceId equal to the race count, so 20 of 20 is brought back to 19,
    // the last point. The inner max keeps the range valid for an empty race list.
    const int id = std::clamp(map->lastRaceId, 0, std::max(0, static_cast<int>(map->races.size()) - 1));
    xDebug::LogDebug(fmt::format("ButtonGoRaceList Race id: {}", id));
    engine::Object* point = racePoint(id);
    auto* toggle = point ? point->getComponent<engine::ui::Toggle>() : nullptr;
    if (!toggle) return;
    // A toggle that is on already would see no change of state, so its click handler is called
    // directly.
    if (toggle->isOn())
        buttonRaceClicked(*toggle);
    else
        toggle->setIsOn(true);
}

// Choosing the race sets mapScrollPos; the view then jumps there at once, and -1 marks that no
// scroll is pending.
void MapController::scrollToRaceList() {
    if (racesToggle && !racesToggle->isOn()) racesToggle->setIsOn(true);
    buttonGoRaceList();
    if (mapScroll && mapScrollPos > -1) mapScroll->setNormalizedPosition({mapScrollPos, 0});
    mapScrollPos = -1;
}

void MapController::scrollToRacePoint(engine::Object& point) {
    const auto* rect = point.getComponent<engine::ui::RectTransform>();
    const float x = rect ? rect->anchoredPosition.x : 0.0f;
    const float w = mapImage ? mapImage->object().getComponent<engine::ui::RectTransform>()->sizeDelta.x : 0.0f;
    // Our map view is a panel beside the race information, not the whole screen wide; it
    // widens with the screen.
    const float visible =
        mapScroll ? engine::ui::screenRect(mapScroll->object()).w / engine::ui::canvasScale(mapScroll->object())
                  : 720.0f;
    // This equals (x - visible / 2) / (w - visible), which puts the point in the middle of the
    // view. With w 3000, visible 1000 and x 1000 it gives 0.25. Points in the first half view, and
    // maps no wider than the view, give 0, which also avoids dividing by zero.
    mapScrollPos =
        x < visible * 0.5f || w <= visible ? 0.0f : std::clamp(w / (w - visible) * (x / w - 0.5f) + 0.5f, 0.0f, 1.0f);
}
