#pragma once
// The gangs screen before the career map: each map's gang leader, how much of the map is
// taken, its level lock, and the quick police run on a map.
#include <vector>

#include "core/game_types.h"
#include "engine/ui/controls.h"
#include "menus/widgets/menu_screen.h"

class GangsController : public MenuScreen<GangsController> {
public:
    // In map order: Village, Desert, Winter, City, Winter2, City2, Desert2; named by level type.
    std::vector<engine::ui::Button*> mapButtons;
    int desertUnlockLevel = 8, winterUnlockLevel = 13, cityUnlockLevel = 17, winter2UnlockLevel = 20,
        city2UnlockLevel = 22, desert2UnlockLevel = 25;
    bool isGangSelected = false;  // a map was chosen here in this scene
    LevelType currentMap = LevelType::Village;
    int currentMapId = 0;

    void display();
    void hide();
    void OnButtonBackClicked();
    void OnButtonMapClicked(engine::ui::Button& mapButton);
    void OnButtonStartRace(engine::ui::Button& mapButton);
    void SetMenuButtonState(engine::ui::Button& button, bool state, bool saturateLeader, int lockLevel);
    int unlockLevelOf(LevelType level) const;
    // The completion of a map as shown: "%" and the whole percentage.
    static std::string completionText(const struct Maps* map, LevelType level);

    static GangsController& create(engine::World& world);

private:
    engine::Task loadAfter(std::string scene, float seconds);
    engine::TaskHandle loadTask_;
};
