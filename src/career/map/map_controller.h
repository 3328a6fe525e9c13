#pragma once
// The career map: one map at a time with its race points, the mode tabs, the times of day
// and their purchase, the race information and the launch of a run; after the last race of
// a map it moves the player on to the next map.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/level_map_data.h"
#include "core/race_data.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/menu_screen.h"

class DataController;

// One time-of-day choice of the screen.
struct WeatherUI {
    WeatherType type = WeatherType::Day;
    engine::Object* containerGO = nullptr;  // carries the toggle
    engine::ui::Image* image = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* score = nullptr;
    engine::Object* selection = nullptr;
    engine::Object* lockGO = nullptr;
};

class MapController : public MenuScreen<MapController> {
public:
    // Career order of the maps, and the map index of each level type.
    static constexpr std::array<LevelType, 7> mapOrder{LevelType::Village, LevelType::Desert,  LevelType::Winter,
                                                       LevelType::City,    LevelType::Winter2, LevelType::City2,
                                                       LevelType::Desert2};
    static constexpr std::array<int, 7> mapIndexOfLevelType{0, 1, 3, 2, 4, 5, 6};

    // Containers and views (from data/ui/career_map.json).
    engine::Object* modesContainer = nullptr;
    engine::Object* racesContainer = nullptr;
    engine::Object* weathersContainer = nullptr;
    engine::Object* onlineContainer = nullptr;
    engine::Object* dailyContainer = nullptr;
    engine::Object* customizableContainer = nullptr;
    engine::Object* raceInfoContainer = nullptr;
    engine::Object* iconsContainer = nullptr;
    engine::ui::ScrollView* mapScroll = nullptr;
    engine::ui::RectTransform* mapRing = nullptr;
    engine::ui::Image* mapImage = nullptr;
    engine::ui::Text* mapTitle = nullptr;
    engine::ui::Image* mapRacesProgress = nullptr;
    engine::Object* mapGarageButton = nullptr;
    engine::Object* mapGarageUpgrade = nullptr;
    std::vector<engine::ui::Toggle*> mapButtons;
    class ScrollSnap* mapCarousel = nullptr;  // the map cards
    engine::ui::Toggle* racesToggle = nullptr;
    engine::ui::Toggle* dailyToggle = nullptr;
    engine::ui::Toggle* missionsToggle = nullptr;
    engine::ui::Toggle* policeToggle = nullptr;
    engine::ui::Toggle* onlineToggle = nullptr;
    engine::ui::Toggle* customizableToggle = nullptr;
    engine::ui::Text* customizableVipLock = nullptr;
    engine::ui::Image* racesBossPhoto = nullptr;
    engine::ui::Image* racesBossBg = nullptr;
    engine::ui::Text* racesTitle = nullptr;
    engine::ui::Text* racesProgress = nullptr;
    engine::ui::Image* raceIconBg = nullptr;
    engine::ui::Image* raceIcon = nullptr;
    engine::ui::Text* raceMode = nullptr;
    engine::ui::Text* raceComment = nullptr;
    std::array<engine::ui::Image*, 3> racerBg{};
    std::array<engine::ui::Image*, 3> racerPhoto{};
    engine::Object* racersGO = nullptr;
    engine::Object* bossGO = nullptr;
    engine::ui::Text* bossName = nullptr;
    engine::ui::Image* bossBg = nullptr;
    engine::ui::Image* bossPhoto = nullptr;
    engine::ui::Image* bossStars = nullptr;
    engine::Object* timedBg = nullptr;
    engine::ui::Text* timedLabel = nullptr;
    engine::ui::Image* difficultyBar = nullptr;
    engine::ui::Text* distanceLabel = nullptr;
    engine::ui::Text* distance = nullptr;
    engine::ui::Text* prizeCoin = nullptr;
    engine::ui::Text* bonusComment = nullptr;
    engine::ui::Text* bonusCoin = nullptr;
    engine::Object* raceLocked = nullptr;
    engine::Object* raceDone = nullptr;
    engine::Object* raceButton = nullptr;
    engine::ui::Image* raceButtonBg = nullptr;
    std::vector<WeatherUI> weathers;
    engine::Object* weatherBuyButton = nullptr;
    engine::Object* weatherNextButton = nullptr;
    engine::ui::Text* weatherTitle = nullptr;
    engine::ui::Text* weatherComment = nullptr;
    std::string desaturatedLevelMaterial = engine::ui::kDesaturatedMaterial;
    std::string raceNormalSprite = "race_normal", raceNoNitroSprite = "race_nonitro",
                raceNoTrafficSprite = "race_notraffic", raceNoCrashSprite = "race_nocrash",
                raceTimedSprite = "race_timed", raceEliminationSprite = "race_elimination",
                raceBossSprite = "race_boss", buttonRedSprite = "button_red", buttonYellowSprite = "button_yellow";
    // Found under iconsContainer by name: night, evening, day, sunny, snow, rain, police, noPolice, traffic, noTraffic.
    engine::Object *iconNight = nullptr, *iconEvening = nullptr, *iconDay = nullptr, *iconSunny = nullptr,
                   *iconSnow = nullptr, *iconRain = nullptr, *iconPolice = nullptr, *iconNoPolice = nullptr,
                   *iconTraffic = nullptr, *iconNoTraffic = nullptr;

    // The maps, in map order.
    std::vector<LevelData> levels;
    int currentMapId = 0;
    LevelType currentMap = LevelType::Village;
    float mapScrollPos = -1;
    bool isInit = false;
    int dessertUnlockLevel = 8, winterUnlockLevel = 13, cityUnlockLevel = 17, winter2UnlockLevel = 20,
        city2UnlockLevel = 22, desert2UnlockLevel = 25;

    void display(bool gotoRaces);
    // Hiding the map cancels a running search for an opponent.
    void hide();
    void setCurrentMapId(int id);
    void buttonMapClicked(engine::ui::Toggle& mapButton);
    void buttonModeClicked(engine::ui::Toggle& modeButton);
    void buttonRaceClicked(engine::ui::Toggle& racePoint);
    void buttonWeatherClicked(engine::ui::Toggle& toggle);
    void buttonBuyWeather();
    void buttonGoRaceList();
    void gotoRace();
    void gotoDailyRace();
    void gotoGame();
    void tryCustomizableMode();
    void goToVIPPanel();
    void buttonBackClicked();
    void buttonCancelSearchClicked();
    void scrollBeginDrag() { mapScrollPos = -1; }
    void SetGameModeState(engine::ui::Toggle& toggle, bool state, int lockLevel);

    static std::optional<GameType> gameTypeFromName(const std::string& name);
    static std::optional<WeatherType> weatherTypeFromName(const std::string& name);
    static std::optional<LevelType> levelTypeFromName(const std::string& name);
    const LevelData* levelFromType(LevelType levelType) const;
    const LevelWeatherData* weatherForLevel(WeatherType weatherType) const;
    void getLevelSelections(LevelType levelType);
    static std::string timeToString(float seconds);
    int unlockLevelOf(LevelType level) const;
    // The scene a race on this map loads: the second maps ride on their first map's roads.
    static std::string raceSceneName(LevelType level, WeatherType weather);

    void update() override;
    void onEnable() override;
    void onDisable() override;

    static MapController& create(engine::World& world);

private:
    void Init();
    void showCurrentMap();
    void refreshMapRaces();
    void updateWeathers();
    void scrollToModes(bool comeBack);
    void scrollToRaceList();
    void scrollToRacePoint(engine::Object& point);
    void hideAllModeInfo();
    void showModeInfo(const std::string& mode);
    void setCurrentRaceInfo();
    // The coaching steps of the chosen race: the last race of a map, police, upgrades, the first race.
    void showRaceTrainer(DataController& data, const Maps& map, const RaceData& race);
    void hideMenu(bool isRace);
    void launchRace(RacingType type);
    void loadSceneDelayed(std::string scene);
    void vipLevelChanged();
    void updateVipLockLabel();
    engine::Object* racePoint(int id) const;
    engine::Task loadAfter(std::string scene, float seconds);
    std::vector<engine::Subscription> subscriptions_;
    engine::TaskHandle loadTask_;
    bool showingMapChoice_ = false;  // a map button is being turned on to show the map, not pressed
};
