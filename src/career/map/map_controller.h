#pragma once
// The career map: the maps with their race points, modes and weathers, and the race launch.
#include "menus/widgets/menu_screen.h"

class MapController : public MenuScreen<MapController> {
public:
    // Opens on the race list of the current map when showRaceList is set.
    void display(bool showRaceList);
    // Hiding the map cancels a running search for an opponent.
    void hide();
    void buttonBackClicked();
    void buttonCancelSearchClicked();

    static MapController& create(engine::World& world);
};
