#pragma once
// One racer of a race HUD: its row in the list, its marker above the bike and on the progress
// bar, and its result once settled. The online race HUD uses the same record.
#include <string>

#include "core/race_data.h"

namespace engine {
class Object;
namespace ui {
struct CanvasGroup;
struct RectTransform;
struct Text;
}  // namespace ui
}  // namespace engine

class AIController;

struct RacerCursor {
    int id = 0;  // index in the HUD's racer array; 0 is the player
    RacerLabels label = RacerLabels::Player;
    engine::ui::CanvasGroup* cursorGroup = nullptr;
    engine::ui::RectTransform* cursorRect = nullptr;
    engine::ui::RectTransform* listRect = nullptr;
    engine::Object* listFlag = nullptr;
    engine::Object* listCross = nullptr;
    engine::ui::Text* listPos = nullptr;
    engine::ui::Text* racerPos = nullptr;
    engine::ui::RectTransform* progressPoint = nullptr;
    AIController* aiController = nullptr;  // none for the player
    float finalTime = 0;                   // game time when settled; estimated for rivals still riding
    int finalPos = 0;                      // 0 while open
    bool eliminated = false;
    bool raceEnded = false;
    std::string name;
};

enum class RaceState : int { None = 0, Win = 1, Lost = 2 };
