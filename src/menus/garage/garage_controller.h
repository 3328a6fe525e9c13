#pragma once
// The garage showroom: the bike carousel, buying and upgrading bikes, paint, decals and tyres.
#include <string>

#include "menus/widgets/menu_screen.h"

class GarageController : public MenuScreen<GarageController> {
public:
    static inline bool isScrollerDragging = false;
    int currentCarIndex = 0;

    void display();
    void hide();
    // Drops the changes that were not bought.
    void buttonCancelClicked();
    void displayCarModel(const std::string& model);

    static GarageController& create(engine::World& world);

private:
    void buttonBackClicked();
};
