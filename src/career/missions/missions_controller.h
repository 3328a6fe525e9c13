#pragma once
// The mission map: the ladder's points on a tall map that scrolls up, coloured done, current or
// locked, the chosen mission's details and the start of the current mission.
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/menu_screen.h"

class MissionsController : public MenuScreen<MissionsController> {
public:
    // From data/ui/missions.json; the points are built from data/missions_map.json.
    engine::Object* racePoints = nullptr;
    engine::Object* missionInfoContainer = nullptr;
    engine::ui::RectTransform* mapRing = nullptr;
    engine::ui::ScrollView* mapScroll = nullptr;
    engine::ui::RectTransform* mapImage = nullptr;
    engine::ui::Text* infoMissionTitle = nullptr;
    engine::ui::Text* infoMissionDescription = nullptr;
    engine::ui::Text* infoMissionMap = nullptr;
    engine::ui::Text* infoMissionPrize = nullptr;
    engine::Object* buttonRace = nullptr;
    engine::Object* buttonLock = nullptr;
    engine::Object* buttonDone = nullptr;

    // Target of the scroll animation as a share of the way up the map (0 = its foot); -1 = none.
    float mapScrollPos = -1;
    int mapBackgroundHeigth = 3000;

    void display();
    void hide();
    void OnButtonBackClicked();
    void buttonRaceClicked(engine::ui::Toggle& raceObj);
    void buttonGotoCurrentMission();
    void OnButtonStartMission();
    void scrollBeginDrag() { mapScrollPos = -1; }
    void loadSceneDelayed();
    void updateWeathers() {}

    void refreshMapRaces();
    void setCurrentRaceInfo(int missionId);
    void scrollToRacePoint(const engine::Object& racePoint);
    void scrollToRaceList();
    // The point of a mission, or none.
    engine::Object* racePoint(int missionId) const;

    void update() override;

    static MissionsController& create(engine::World& world);
};
