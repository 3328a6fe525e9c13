#pragma once
// The online lobby: maps, rooms and bets, and the search for an opponent.
#include "menus/widgets/menu_screen.h"

class OnlineRacesController : public MenuScreen<OnlineRacesController> {
public:
    void display();
    void hide();
    void OnButtonBackClicked();
    void cancelFindOpponent();

    static OnlineRacesController& create(engine::World& world);
};
