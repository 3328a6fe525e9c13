/*
 * Runs the career map screen: create() builds the layout and ties its toggles to handlers, Init()
 * takes over the saved selection, and display() decides where the screen opens. Clicks then change
 * the map or the mode, write the choice to the application object and the player data, and refresh
 * the view. currentMap is the state to set first, since showCurrentMap() derives the index, card,
 * title and races from it. Changing map or mode, or hiding the screen, also cancels a running
 * search for an opponent. update() glides the scroll view towards mapScrollPos.
 */
#include "career/map/map_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "career/map/career_map_data.h"
#include "career/map/gangs_controller.h"
#include "career/map/map_unlock_level.h"
#include "career/map/race_point.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/data_controller.h"
#include "core/game_colors.h"
#include "core/racing_controller.h"
#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/widgets/interface_sound.h"
#include "menus/widgets/scroll_snap.h"
#include "online/multiplayer_connection.h"

namespace {

constexpr const char* kLayout = "ui/career_map.json";

std::string term(const std::string& key) { return engine::Localization::instance().get(key); }
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
template <class T>
T* at(engine::Object& root, const std::string& path) {
    return engine::ui::get<T>(root, path);
}

// Every toggle below shows its "selection" child exactly while it is on.
void bindSelections(engine::Object& o) {
    if (auto* toggle = o.getComponent<engine::ui::Toggle>())
        if (engine::Object* selection = o.findChild("selection")) {
            // The listener hears only later changes, so the starting state is copied here by hand.
            selection->setActive(toggle->isOn());
            toggle->onValueChanged.add([selection](bool on) { selection->setActive(on); });
        }
    for (const auto& child : o.children()) bindSelections(*child);
}

}  // namespace

// Finds the widgets by path and keeps plain pointers to them. Most may be null and are tested
// where they are used, but "container" and "side/raceInfo" are dereferenced right here, so the
// layout must have both.
MapController& MapController::create(engine::World& world) {
    engine::Object& root = menu_screen::buildLayout(world, "MapScreen", kLayout, "", menu_screen::FullScreen);
    auto& map = root.addComponent<MapController>();
    map.container = root.find("container");
    engine::Object& c = *map.container;
    menu_screen::onClick(root, "container/back", [&map] { map.buttonBackClicked(); });
    map.mapTitle = at<engine::ui::Text>(c, "title");
    map.mapScroll = at<engine::ui::ScrollView>(c, "mapScroll");
    if (map.mapScroll) map.mapScroll->dragStarted.add([&map] { map.scrollBeginDrag(); });
    map.mapImage = at<engine::ui::Image>(c, "mapScroll/content/mapImage");
    map.mapRing = at<engine::ui::RectTransform>(c, "mapScroll/content/ring");
    map.mapGarageButton = engine::ui::find(c, "garage");
    map.mapGarageUpgrade = engine::ui::find(c, "garageUpgrade");
    menu_screen::onClick(root, "container/garage", [&map] {
        playInterfaceSound(AudioType::UI_CLICK);
        map.hide();
        MenuController::menuState = MenuState::CARSELECT;
        MenuController::displayActiveScreen();
    });

    // The maps, their buttons and race points.
    const CareerMapData& data = CareerMapData::current();
    // Every type in mapOrder gets an entry in levels, even without a panel in the data, so
    // positions in levels follow mapOrder. showCurrentMap() uses that position as currentMapId.
    for (LevelType type : mapOrder) {
        const auto panel = std::ranges::find(data.maps, type, [](const CareerMapPanel& p) { return p.level.type; });
        LevelData level;
        if (panel != data.maps.end()) level = panel->level;
        level.type = type;
        level.racePoints = engine::ui::find(c, "mapScroll/content/" + enumName(type));
        if (level.racePoints && panel != data.maps.end())
            for (std::size_t i = 0; i < panel->racePoints.size(); ++i) {
                // Stays empty for the last point, which has no successor.
                std::optional<glm::vec2> next;
                if (i + 1 < panel->racePoints.size()) next = panel->racePoints[i + 1];
                engine::Object* point = buildRacePoint(*level.racePoints, std::to_string(i), std::to_string(i + 1),
                                                       panel->racePoints[i], next);
                auto* toggle = point->getComponent<engine::ui::Toggle>();
                // A toggle also reports being turned off, which must not count as choosing the
                // race.
                toggle->onValueChanged.add([&map, toggle](bool on) {
                    if (on) map.buttonRaceClicked(*toggle);
                });
            }
        map.levels.push_back(level);
        if (auto* button = at<engine::ui::Toggle>(c, "maps/content/" + enumName(type))) {
            map.mapButtons.push_back(button);
            button->object().addComponent<ScrollElement>().levelType = type;
            // showCurrentMap() sets showingMapChoice_ while it turns a card on itself. Without
            // this test that would run as a click, with its sound, and lead back into
            // showCurrentMap().
            button->onValueChanged.add([&map, button](bool on) {
                if (on && !map.showingMapChoice_) map.buttonMapClicked(*button);
            });
        }
    }
    // The map cards snap in a carousel that opens on the selected map.
    if (engine::Object* cards = engine::ui::find(c, "maps")) map.mapCarousel = &cards->addComponent<ScrollSnap>();
    // Kept as copies, so that Init() can set them to 0 without touching the shared map data.
    map.dessertUnlockLevel = data.unlockLevel(LevelType::Desert);
    map.winterUnlockLevel = data.unlockLevel(LevelType::Winter);
    map.cityUnlockLevel = data.unlockLevel(LevelType::City);
    map.winter2UnlockLevel = data.unlockLevel(LevelType::Winter2);
    map.city2UnlockLevel = data.unlockLevel(LevelType::City2);
    map.desert2UnlockLevel = data.unlockLevel(LevelType::Desert2);

    // The side panel: mode tabs and what each shows.
    map.modesContainer = engine::ui::find(c, "side/modes");
    // Each name serves twice: as the toggle's path in the layout and as the mode that
    // buttonModeClicked() hands to showModeInfo(). Renaming a tab means changing both places.
    const std::pair<const char*, engine::ui::Toggle**> modes[] = {
        {"Racing", &map.racesToggle},       {"Missions", &map.missionsToggle},
        {"Police", &map.policeToggle},      {"Customizable", &map.customizableToggle},
        {"Multiplayer", &map.onlineToggle}, {"Daily", &map.dailyToggle}};
    for (auto [name, slot] : modes) {
        *slot = at<engine::ui::Toggle>(c, std::string("side/modes/") + name);
        if (engine::ui::Toggle* toggle = *slot)
            toggle->onValueChanged.add([&map, toggle](bool on) {
                if (on) map.buttonModeClicked(*toggle);
            });
    }
    map.racesContainer = engine::ui::find(c, "side/races");
    map.racesBossBg = at<engine::ui::Image>(c, "side/races/bossBg");
    map.racesBossPhoto = at<engine::ui::Image>(c, "side/races/bossBg/photo");
    map.racesTitle = at<engine::ui::Text>(c, "side/races/title");
    map.racesProgress = at<engine::ui::Text>(c, "side/races/progress");
    map.mapRacesProgress = at<engine::ui::Image>(c, "side/races/progressBar/fill");
    menu_screen::onClick(root, "container/side/races/goRaceList", [&map] {
        playInterfaceSound(AudioType::UI_CLICK);
        map.buttonGoRaceList();
    });
    map.raceInfoContainer = engine::ui::find(c, "side/raceInfo");
    engine::Object& info = *map.raceInfoContainer;
    map.raceIconBg = at<engine::ui::Image>(info, "iconBg");
    map.raceIcon = at<engine::ui::Image>(info, "iconBg/icon");
    map.raceMode = at<engine::ui::Text>(info, "mode");
    map.raceComment = at<engine::ui::Text>(info, "comment");
    map.iconsContainer = engine::ui::find(info, "icons");
    map.difficultyBar = at<engine::ui::Image>(info, "difficulty/fill");
    map.distanceLabel = at<engine::ui::Text>(info, "distanceLabel");
    map.distance = at<engine::ui::Text>(info, "distance");
    map.prizeCoin = at<engine::ui::Text>(info, "prize");
    map.bonusComment = at<engine::ui::Text>(info, "bonusComment");
    map.bonusCoin = at<engine::ui::Text>(info, "bonus");
    map.racersGO = engine::ui::find(info, "racers");
    for (int i = 0; i < 3; ++i) {
        map.racerBg[static_cast<std::size_t>(i)] = at<engine::ui::Image>(info, "racers/racer" + std::to_string(i));
        map.racerPhoto[static_cast<std::size_t>(i)] =
            at<engine::ui::Image>(info, "racers/racer" + std::to_string(i) + "/photo");
    }
    map.bossGO = engine::ui::find(info, "boss");
    map.bossBg = at<engine::ui::Image>(info, "boss/bg");
    map.bossPhoto = at<engine::ui::Image>(info, "boss/bg/photo");
    map.bossName = at<engine::ui::Text>(info, "boss/name");
    map.bossStars = at<engine::ui::Image>(info, "boss/stars");
    map.timedBg = engine::ui::find(info, "timed");
    map.timedLabel = at<engine::ui::Text>(info, "timed/label");
    map.raceLocked = engine::ui::find(info, "locked");
    map.raceDone = engine::ui::find(info, "done");
    map.raceButtonBg = at<engine::ui::Image>(info, "raceButtonBg");
    map.raceButton = engine::ui::find(info, "raceButtonBg/raceButton");
    menu_screen::onClick(root, "container/side/raceInfo/raceButtonBg/raceButton", [&map] {
        playInterfaceSound(AudioType::UI_CLICK);
        map.gotoRace();
    });
    map.weathersContainer = engine::ui::find(c, "side/weathers");
    map.weatherTitle = at<engine::ui::Text>(c, "side/weathers/title");
    map.weatherComment = at<engine::ui::Text>(c, "side/weathers/comment");
    map.weatherBuyButton = engine::ui::find(c, "side/weathers/buy");
    map.weatherNextButton = engine::ui::find(c, "side/weathers/next");
    menu_screen::onClick(root, "container/side/weathers/buy", [&map] { map.buttonBuyWeather(); });
    menu_screen::onClick(root, "container/side/weathers/next", [&map] {
        playInterfaceSound(AudioType::UI_CLICK);
        map.gotoGame();
    });
    // A weather without a choice in the layout is skipped, so weathers can be shorter than the
    // enum and must be searched by type, not indexed by it.
    for (WeatherType w : enumValues<WeatherType>()) {
        engine::Object* choice = engine::ui::find(c, "side/weathers/choices/" + enumName(w));
        if (!choice) continue;
        // Filled by position, so the values must stay in the order of the fields of WeatherUI.
        WeatherUI ui{w,
                     choice,
                     at<engine::ui::Image>(*choice, "image"),
                     at<engine::ui::Image>(*choice, "icon"),
                     at<engine::ui::Text>(*choice, "score"),
                     engine::ui::find(*choice, "selection"),
                     engine::ui::find(*choice, "lock")};
        map.weathers.push_back(ui);
        if (auto* toggle = choice->getComponent<engine::ui::Toggle>())
            toggle->onValueChanged.add([&map, toggle](bool on) {
                if (on) map.buttonWeatherClicked(*toggle);
            });
    }
    map.customizableContainer = engine::ui::find(c, "side/customizable");
    map.customizableVipLock = at<engine::ui::Text>(c, "side/customizable/vipLock");
    menu_screen::onClick(root, "container/side/customizable/vip", [&map] { map.goToVIPPanel(); });
    map.onlineContainer = engine::ui::find(c, "side/online");
    map.dailyContainer = engine::ui::find(c, "side/daily");
    // Comes last because it walks the tree as it is now: the race points and their toggles must
    // already exist to be covered.
    bindSelections(c);
    return map;
}

// The old subscriptions are dropped first, so enabling twice does not make the handlers run twice.
// They capture this object, which is why onDisable() drops them again.
void MapController::onEnable() {
    subscriptions_.clear();
    subscriptions_.push_back(
        engine::Localization::instance().languageChanged.subscribe([this] { updateVipLockLabel(); }));
    subscriptions_.push_back(DataController::vipLevelChanged.subscribe([this] { vipLevelChanged(); }));
}

void MapController::onDisable() { subscriptions_.clear(); }

// Called from display() while isInit is false, after create() has filled the widget pointers and
// unlock levels. Without player data currentMap keeps the value it had.
void MapController::Init() {
    DataController* data = DataController::instance();
    if (data) currentMap = data->selectedLevel();
    if (iconsContainer) {
        const std::pair<const char*, engine::Object**> icons[] = {
            {"night", &iconNight},        {"evening", &iconEvening},   {"day", &iconDay},
            {"sunny", &iconSunny},        {"snow", &iconSnow},         {"rain", &iconRain},
            {"police", &iconPolice},      {"noPolice", &iconNoPolice}, {"traffic", &iconTraffic},
            {"noTraffic", &iconNoTraffic}};
        for (auto [name, slot] : icons) *slot = engine::ui::find(*iconsContainer, name);
    }
    if (data) ApplicationController::setCurrentGameType(data->selectedGameType());
    updateVipLockLabel();
    // Installs first run at 1.4.4 or earlier (or with no record of it) have every map open here.
    if (ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144)
        dessertUnlockLevel = winterUnlockLevel = cityUnlockLevel = winter2UnlockLevel = city2UnlockLevel =
            desert2UnlockLevel = 0;
    isInit = true;
}

void MapController::updateVipLockLabel() {
    if (!customizableVipLock) return;
    // Only the first {0} is replaced; a translation without it is shown as it stands.
    std::string text = term("requirevip");
    if (const auto p = text.find("{0}"); p != std::string::npos) text.replace(p, 3, "5");
    customizableVipLock->text = text;
}

// Reads the fields and not the map data, so it follows the zeros that Init() may have set.
int MapController::unlockLevelOf(LevelType level) const {
    return mapUnlockLevel(level, {dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel, winter2UnlockLevel,
                                  city2UnlockLevel, desert2UnlockLevel});
}

// Opens either at the map or at its race list. With gotoRaces off it stays at the map. With it on,
// a map just picked on the gangs screen goes to its races, while a return from a race may first
// move the player on to the next map.
void MapController::display(bool gotoRaces) {
    DataController* data = DataController::instance();
    // Ends a tutorial that spans two visits: the Map trainer at the end of this method sets the
    // first-race flag, buttonModeClicked() shows its hint while the flag is set, and the next
    // display() clears both flags here.
    if (data && data->shouldDisplayFirstRaceFromMap()) {
        data->setShouldDisplayFirstRaceFromMap(false);
        data->setShouldDisplayTrainerForMap(false);
    }
    MenuController::menuState = MenuState::MODESELECT;
    setShown(true);
    if (!isInit) Init();

    bool toRaces = false;
    GangsController* gangs = GangsController::instance();
    RacingController* racing = RacingController::instance();
    if (!gotoRaces) {
        toRaces = false;
    } else if (gangs && gangs->isGangSelected) {
        toRaces = true;
    } else {
        // Back from a finished race: a finished map moves the player on to the next one.
        toRaces = true;
        const Maps* current = racing ? racing->currentMap() : nullptr;
        // lastRaceId reaches the number of races once the last one is done: a map with 10 races is
        // finished at 10.
        if (current && current->lastRaceId >= static_cast<int>(current->races.size()))
            if (const auto next = RacingController::nextInCareer(current->levelType)) {
                const Maps* nextMap = racing->getMapFromLevelType(*next);
                if (data && data->level() > static_cast<float>(unlockLevelOf(*next))) {
                    currentMap = *next;
                    // A negative lastRaceId marks a map not yet started. Its trainer is shown and
                    // the screen stays at the map; a map already started goes on to its race list.
                    if (nextMap && nextMap->lastRaceId < 0) {
                        TrainerController::display(TrainingTypes::NewMap, nullptr, 60, true, 0);
                        toRaces = false;
                    }
                } else {
                    toRaces = false;
                }
            }
        if (data) data->setSelectedLevel(currentMap);
    }

    currentMapId = mapIndexOfLevelType[static_cast<std::size_t>(currentMap)];
    showCurrentMap();
    // Cleared once the choice above has been made, or the next return from a race would be taken
    // for a fresh pick.
    if (gangs) gangs->isGangSelected = false;
    if (SharedMenusController* shared = SharedMenusController::instance()) shared->DisplayMaps();

    if (toRaces) {
        scrollToRaceList();
    } else if (data && data->shouldDisplayTrainerForMap()) {
        data->setShouldDisplayFirstRaceFromMap(true);
        TrainerController::display(TrainingTypes::Map, racesBossBg, 100, true, 0);
    }
}

// Cancels a running search first, so that it does not go on behind a hidden screen.
void MapController::hide() {
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    setShown(false);
    if (SharedMenusController* shared = SharedMenusController::instance()) shared->HideMaps();
}

void MapController::setCurrentMapId(int id) {
    currentMapId = id;
    currentMap = static_cast<LevelType>(id);
    // Indexed by the level type's number, as the map buttons pass it.
    if (mapImage && id >= 0 && id < static_cast<int>(levels.size()))
        mapImage->sprite = levels[static_cast<std::size_t>(id)].mapSprite;
}

// Brings the whole screen in line with currentMap, which the caller must have set. Only that map's
// race points stay active, and currentMapId becomes its position in levels. The racing controller
// is given this index before the races are refreshed, so both speak of the same map.
void MapController::showCurrentMap() {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const bool current = levels[i].type == currentMap;
        show(levels[i].racePoints, current);
        if (current) {
            currentMapId = static_cast<int>(i);
            xDebug::Log(fmt::format("Map Name : {} {}", enumName(currentMap), currentMapId));
        }
    }
    // A card that is already on is left alone, so showing the same map again changes no toggle.
    for (engine::ui::Toggle* button : mapButtons)
        if (button->object().name == enumName(currentMap) && !button->isOn()) {
            // Shows the choice without running the button's action (a click, the map shown again).
            showingMapChoice_ = true;
            button->setIsOn(true);
            showingMapChoice_ = false;
        }
    if (mapCarousel) mapCarousel->GotoLevel(currentMap);
    if (RacingController* racing = RacingController::instance()) racing->setCurrentMap(currentMapId);
    if (mapTitle) mapTitle->text = term(lowerName(currentMap));
    refreshMapRaces();
    updateWeathers();
}

// Either accepts the map and stores it, or explains which level it needs and puts the old card
// back. currentMap is untouched until the level check has passed, and that is what lets
// showCurrentMap() restore the earlier choice.
void MapController::buttonMapClicked(engine::ui::Toggle& mapButton) {
    playInterfaceSound(AudioType::UI_CLICK);
    const std::string& name = mapButton.object().name;
    const auto level = levelTypeFromName(name);
    if (!level) return;
    DataController* data = DataController::instance();
    // Desert2 is open at any level here, as it always was.
    const bool checked = *level != LevelType::Village && *level != LevelType::Desert2;
    // The level has a fraction: 7.9 does not open a map that needs 8, while 8.0 does. Without
    // player data the check is skipped.
    if (checked && data && data->level() < static_cast<float>(unlockLevelOf(*level))) {
        std::string message = term("reachtounlockmap");
        if (const auto p = message.find("{0}"); p != std::string::npos)
            message.replace(p, 3, std::to_string(unlockLevelOf(*level)));
        PopupController::display(term("warning"), message);
        PopupController::addButton(term("ok"), nullptr, PopupButtonColor::YELLOW);
        // This fires the card's listener with false, which it ignores, so no second click is
        // handled.
        mapButton.setIsOn(false);
        showCurrentMap();
        return;
    }
    currentMap = *level;
    ApplicationController::setCurrentLevelType(currentMap);
    if (data) data->setSelectedLevel(currentMap);
    // The search belonged to the map and mode being left.
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    showCurrentMap();
    scrollToModes(false);
}

// Sends the scroll view back to its start and refreshes the tab of the current game type. Only
// Racing and Multiplayer have a tab to refresh here; with other types the open tab stays as it is.
void MapController::scrollToModes(bool) {
    mapScrollPos = 0;
    const GameType type = ApplicationController::currentGameType();
    engine::ui::Toggle* toggle = type == GameType::Racing        ? racesToggle
                                 : type == GameType::Multiplayer ? onlineToggle
                                                                 : nullptr;
    if (toggle) {
        // Turning a toggle on runs buttonModeClicked() through its listener. One that is already
        // on reports no change, so the handler is called directly to refresh the panel for the new
        // map.
        if (!toggle->isOn())
            toggle->setIsOn(true);
        else
            buttonModeClicked(*toggle);
    }
    if (dailyToggle && dailyToggle->isOn()) dailyToggle->setIsOn(false);
}

// Hides all panels, shows the one for the clicked tab, then deals with the tutorial hints. The
// tab's object name is the mode.
void MapController::buttonModeClicked(engine::ui::Toggle& modeButton) {
    playInterfaceSound(AudioType::UI_CLICK);
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    hideAllModeInfo();
    const std::string& name = modeButton.object().name;
    showModeInfo(name);
    // Has to follow showModeInfo(), which ends by setting the game type from the saved selection.
    // A locked Customizable tab is not saved there, so this line is what lets vipLevelChanged()
    // notice that the tab is open.
    if (name != "Daily")
        if (const auto type = gameTypeFromName(name)) ApplicationController::setCurrentGameType(*type);
    DataController* data = DataController::instance();
    if (!data) return;
    // Arms the police hint, which is normally used up a few lines below in the same click. If the
    // first-race hint takes precedence, the police hint stays armed for a later click on a tab.
    if (name == "Police" && data->shouldDisplayTrainerForPoliceMode()) data->setShouldDisplayRaceForPoliceMode(true);
    if (data->shouldDisplayFirstRaceFromMap()) {
        TrainerController::display(TrainingTypes::FirstRaceFromMap, nullptr, 100, true, 0);
    } else if (data->shouldDisplayRaceForPoliceMode()) {
        data->setShouldDisplayRaceForPoliceMode(false);
        data->setShouldDisplayTrainerForPoliceMode(false);
        TrainerController::display(TrainingTypes::FirstRaceFromMap, nullptr, 100, true, 0);
    }
}

void MapController::hideAllModeInfo() {
    if (MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    // The race details are in the list although no tab is named after them; otherwise they would
    // stay open beside the next tab's panel.
    for (engine::Object* o :
         {racesContainer, weathersContainer, customizableContainer, onlineContainer, dailyContainer, raceInfoContainer})
        show(o, false);
}

// Shows the panel of one mode and, where the mode is playable, saves its game type. It hides
// nothing, so hideAllModeInfo() must run first when another panel may be open. Without player data
// it does nothing.
void MapController::showModeInfo(const std::string& mode) {
    DataController* data = DataController::instance();
    if (!data) return;
    // Once unlocked, Customizable shares the weather panel with Missions and Police. While locked
    // it shows its VIP panel and leaves the saved game type alone.
    const bool customizableOpen = mode == "Customizable" && !data->customizableModeLocked();
    if (mode == "Racing") {
        show(racesContainer, true);
        data->setSelectedGameType(GameType::Racing);
    } else if (mode == "Missions" || mode == "Police" || customizableOpen) {
        show(weathersContainer, true);
        if (const auto type = gameTypeFromName(mode)) data->setSelectedGameType(*type);
        // The translation keys are put together from the mode: Police gives "modepolicetitle" and
        // "modepolicecomment".
        const std::string key = "mode" + lowerName(*gameTypeFromName(mode));
        if (weatherTitle) weatherTitle->text = term(key + "title");
        if (weatherComment) weatherComment->text = term(key + "comment");
        // Puts the weather saved for this map into the application object before the weather
        // choices are refreshed.
        getLevelSelections(data->selectedLevel());
        updateWeathers();
    } else if (mode == "Customizable") {
        show(customizableContainer, true);
    } else if (mode == "Multiplayer") {
        show(onlineContainer, true);
        data->setSelectedGameType(GameType::Multiplayer);
    } else if (mode == "Daily") {
        show(dailyContainer, true);
    } else if (mode.empty()) {
        // An empty name stands for the saved mode. Turning its tab on comes back here through
        // buttonModeClicked(), this time with the tab's name; types not listed below fall back to
        // the races tab.
        engine::ui::Toggle* toggle = racesToggle;
        switch (data->selectedGameType()) {
            case GameType::Missions: toggle = missionsToggle; break;
            case GameType::Police: toggle = policeToggle; break;
            case GameType::Customizable: toggle = customizableToggle; break;
            case GameType::Multiplayer: toggle = onlineToggle; break;
            default: break;
        }
        if (toggle) toggle->setIsOn(true);
    }
    ApplicationController::setCurrentGameType(data->selectedGameType());
}

// A new VIP level can unlock Customizable while its tab is open. Hiding everything and showing the
// mode again asks for the lock afresh, so the VIP panel can give way to the weather choice.
void MapController::vipLevelChanged() {
    if (ApplicationController::currentGameType() == GameType::Customizable) {
        hideAllModeInfo();
        showModeInfo("Customizable");
    }
    refreshMapRaces();
}

// The level is written only when the mode is locked, so lockLevel does not matter for an open one.
void MapController::SetGameModeState(engine::ui::Toggle& toggle, bool state, int lockLevel) {
    toggle.isInteractable = state;
    engine::Object& o = toggle.object();
    show(o.find("arrow"), state);
    show(o.find("Lock"), !state);
    if (!state)
        if (engine::Object* text = o.find("Lock/Text"))
            if (auto* t = text->getComponent<engine::ui::Text>()) t->text = std::to_string(lockLevel);
}

// Toggles carry their meaning in their object name, and these three parsers turn it back into an
// enum value. A name that does not parse gives nothing, which callers must test.
std::optional<GameType> MapController::gameTypeFromName(const std::string& name) { return parseEnum<GameType>(name); }
std::optional<WeatherType> MapController::weatherTypeFromName(const std::string& name) {
    return parseEnum<WeatherType>(name);
}
std::optional<LevelType> MapController::levelTypeFromName(const std::string& name) {
    return parseEnum<LevelType>(name);
}

// The result points into levels, so it must not be kept across a change to that list. Null means
// that the type has no entry.
const LevelData* MapController::levelFromType(LevelType levelType) const {
    const auto it = std::ranges::find(levels, levelType, &LevelData::type);
    return it == levels.end() ? nullptr : &*it;
}

// Searches the map in currentMap, not the one last saved. Null can mean an unknown map as well as
// a map without this weather.
const LevelWeatherData* MapController::weatherForLevel(WeatherType weatherType) const {
    const LevelData* level = levelFromType(currentMap);
    if (!level) return nullptr;
    const auto it = std::ranges::find(level->weathers, weatherType, &LevelWeatherData::type);
    return it == level->weathers.end() ? nullptr : &*it;
}

// Weather is remembered for each level, but the lane type is a single choice for all of them.
// Without player data only the level changes and the other two keep their values.
void MapController::getLevelSelections(LevelType levelType) {
    ApplicationController::setCurrentLevelType(levelType);
    if (DataController* data = DataController::instance()) {
        ApplicationController::currentWeatherType = data->getSelectedWeatherForLevel(levelType);
        ApplicationController::currentLaneType = data->selectedLaneType();
    }
}

// Cuts fractions and treats negative times as 0, so 59.9 gives "00:59". Hours are dropped because
// the minutes wrap at 60: 3725 seconds give "02:05".
std::string MapController::timeToString(float seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

// mapScrollPos is the target between 0 and 1, and -1 means that no glide is running. Each frame
// covers 5 × deltaTime of the way left: at 0.02 seconds a gap of 0.5 shrinks by a tenth to 0.45.
// The share is capped at 1, so a long frame lands on the target and does not overshoot.
void MapController::update() {
    if (mapScrollPos <= -1 || !mapScroll) return;
    glm::vec2 p = mapScroll->normalizedPosition();
    p.x = std::clamp(p.x + (mapScrollPos - p.x) * std::clamp(5.0f * world().time().deltaTime, 0.0f, 1.0f), 0.0f, 1.0f);
    mapScroll->setNormalizedPosition(p);
    // The steps get smaller and smaller, so the glide ends once it is within 0.001; left running,
    // it would go on pulling the view back to the target.
    if (std::abs(p.x - mapScrollPos) < 0.001f) mapScrollPos = -1;
}

// hide() comes before the state changes, so a running search is cancelled while this screen is
// still the active one.
void MapController::buttonBackClicked() {
    playInterfaceSound(AudioType::UI_BACK);
    hide();
    MenuController::menuState = MenuState::GANGS_MENU;
    MenuController::displayActiveScreen();
}

// Callers test isSearching first. With no connection object there is nothing to cancel, and
// isSearching itself is not changed here.
void MapController::buttonCancelSearchClicked() {
    if (MultiplayerConnection::Instance) MultiplayerConnection::Instance->CancelFindRandomOpponent();
}
