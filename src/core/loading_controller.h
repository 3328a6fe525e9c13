#pragma once
// The overlay shown while a scene loads: a plain cover, or before a race the player's card
// facing the rivals (the career race's racers or the online opponent) with the race's prize,
// title and rule. Every scene that loads another one carries its own.
#include <array>

#include "engine/core/behaviour.h"

namespace engine {
class World;
}
namespace engine::ui {
struct Text;
struct Image;
struct RawImage;
}  // namespace engine::ui

// One racer's card on the race overlay.
struct RacerLoadingUI {
    engine::Object* container = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Image* stars = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Image* photo = nullptr;
    engine::ui::Image* flag = nullptr;
    engine::ui::Image* car = nullptr;
    engine::ui::Text* pr = nullptr;
};

class LoadingController : public engine::Behaviour {
public:
    static constexpr std::size_t kRivalCards = 5;

    engine::Object* loadingContainer = nullptr;
    engine::Object* racingContainer = nullptr;
    engine::Object* flagContainer = nullptr;  // optional
    engine::Object* vsContainer = nullptr;
    engine::ui::Text* prize = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* comment = nullptr;
    std::string star = "star";  // the player's and the online opponent's rating picture
    engine::ui::RawImage* playerCar = nullptr;
    engine::ui::RawImage* opponentCar = nullptr;
    RacerLoadingUI player;
    RacerLoadingUI opponent;
    std::array<RacerLoadingUI, kRivalCards> racers;

    static LoadingController* instance();
    static void display(bool isRace, bool isOnline);
    static void hide();
    static bool isOpen();
    void setRacers(bool isOnlineMode);

    // The overlay of data/ui/loading.json, closed. Throws data::ContentError for a broken layout.
    static LoadingController& create(engine::World& world);

    void awake() override;
    void onDestroy() override;

private:
    void fillPlayer();
    void fillOpponent();
    void fillRivals();
    static inline LoadingController* _instance = nullptr;
};
