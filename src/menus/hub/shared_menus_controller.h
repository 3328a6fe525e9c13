/*
 * Holds the widgets of the bar, the values its animations start from and the pointers to the panel
 * groups, which are plain non-owning pointers that may be null. The public update methods read the
 * current data themselves, so they take no arguments and serve as event callbacks. The private
 * tasks do the counting over several frames.
 */
#pragma once
// The top bar of every menu screen (name, avatar, coins, tickets, level and VIP level with
// their store shortcuts) and the groups of menu panels that the screens switch between.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
class World;
struct ParticleSystem;
namespace ui {
struct Image;
struct Text;
}  // namespace ui
}  // namespace engine

class SharedMenusController : public engine::Behaviour {
public:
    // Durations are in seconds and shared by all instances. The colour pulse repeats every second,
    // so a longer count pulses more than once.
    static inline float coinChangeAnimationDuration = 1.0f;
    static inline float ticketChangeAnimationDuration = 1.0f;
    static inline float levelChangeAnimationDuration = 1.0f;

    engine::Object* containerGO = nullptr;
    engine::ui::Text* usernameLabel = nullptr;
    engine::ui::Image* userPicture = nullptr;
    engine::ui::Text* coinsLabel = nullptr;
    engine::ui::Text* ticketsLabel = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Image* levelBar = nullptr;
    engine::ui::Image* levelGlow = nullptr;
    engine::ui::Image* vipLevel = nullptr;
    std::vector<std::string> vipIcons;  // sprite per VIP level 0..5
    engine::Object* topMenu = nullptr;
    engine::Object* mainMenu = nullptr;
    engine::Object* gangsMenu = nullptr;
    engine::Object* freeRideMenu = nullptr;
    engine::Object* onlineRacesMenu = nullptr;
    engine::Object* policeModeMenu = nullptr;
    engine::Object* maps = nullptr;
    engine::Object* carArea = nullptr;
    engine::ParticleSystem* coinParticles = nullptr;
    engine::ParticleSystem* ticketParticles = nullptr;
    // The number the label shows at the moment, which during a count lies between the old and the
    // new balance.
    int oldCoins = -1;
    int oldTickets = -1;
    // Whole level plus progress, as in 3.8; an animation writes it when it reaches its target.
    float oldLevel = -1;

    static SharedMenusController* instance();

    void hide();
    void display();
    void HideMainMenu();
    void HideGangsMenu();
    void HideFreeRideMenu();
    void HideOnlineRacesMenu();
    void HidePoliceModeMenu();
    void HideMaps();
    void DisplayMainMenu();
    void DisplayGangsMenu();
    void DisplayFreeRideMenu();
    void DisplayOnlineRacesMenu();
    void DisplayPoliceModeMenu();
    void DisplayMaps();
    void ShowCenterUI();
    void displayCarArea();
    void hideCarArea();

    void buttonCoinClicked();
    void buttonTicketClicked();
    void buttonVipLevelClicked();
    void updateVipLevel();
    void updateUserInfo();
    void updateCoins();
    void updateTickets();
    void updateLevel();

    // The bar from data/ui/top_bar.json with this controller on its root.
    static SharedMenusController& create(engine::World& world);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Shared by coins and tickets: old is updated while counting, and the task gives up once
    // newest differs from generation.
    engine::Task countUp(engine::ui::Text* label, int& old, int target, float duration, glm::vec4 base, int generation,
                         const int& newest);
    engine::Task levelUp(float target, int generation);
    void openStore(int tab);

    // Each counter holds the number of the latest animation of its value, so coins, tickets and
    // level can run side by side without cancelling one another.
    int coinAnimation_ = 0, ticketAnimation_ = 0, levelAnimation_ = 0;
    static inline SharedMenusController* _instance = nullptr;
    // Dropping the entries ends the callbacks into this object.
    std::vector<engine::Subscription> subscriptions_;
};
