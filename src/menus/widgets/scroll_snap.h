#pragma once
// A scroll view of level cards that snaps to the nearest card: a flick within one card moves
// on by one, so does a notch of the mouse wheel; an optional toggle per card shows which one
// is in front.
#include <vector>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine::ui {
struct ScrollView;
class ToggleGroup;
}  // namespace engine::ui

// A card of the carousel and the level it stands for.
struct ScrollElement : engine::Component {
    LevelType levelType = LevelType::Village;
    void SetSelected(bool) {}
};

class ScrollSnap : public engine::Behaviour {
public:
    float snapSpeed = 10;
    float inertiaCutoffMagnitude = 200;
    float activeElementScale = 1;
    float inactiveElementScale = 1;
    bool snapInH = true;
    bool snapInV = true;
    engine::ui::ToggleGroup* pagination = nullptr;

    int pageCount = 1;
    std::vector<ScrollElement*> elements;
    std::vector<float> points;  // normalised positions of the cards
    engine::ui::ScrollView* scroll = nullptr;
    bool LerpH = false, LerpV = false;
    float targetH = 0, targetV = 0;
    int currentElement = 0;
    bool dragInit = true;
    int dragStartNearest = 0;
    float totalWidth = 0;
    float screenRate = 1;

    void start() override;
    void update() override;
    void onDisable() override;

    void setPositions();
    void GotoTarget(int index);
    void GotoLevel(LevelType levelType);
    int FindNearest(float position) const;
    void OnDrag();
    void OnEndDrag();
    // The mouse wheel stands in for a flick: a card on or back a notch.
    void OnWheel(int step);

private:
    void startLerp(int index);
    void rescale(bool immediately, float t);
    void updatePagination();
    float scrollPosition() const;
    std::vector<engine::Subscription> subscriptions_;
};
