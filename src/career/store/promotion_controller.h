#pragma once
// The promotion popup: a timed promotion of the remote settings with its picture.
#include "menus/widgets/menu_screen.h"

class PromotionController : public MenuScreen<PromotionController> {
public:
    void display();
    void hide();
    void buttonBackClicked();
    // Picks the first promotion not shown yet; none until the remote promotions are in.
    static bool hasPromotion() { return false; }

    static PromotionController& create(engine::World& world);
};
