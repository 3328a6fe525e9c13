#pragma once
// The hub of the menu scene: the menu's screen state, switching between the home screen and
// the full-screen menus, where the player lands on the scene's first frame, the queue of
// start-up dialogs, the back key over every dialog and screen, and the home screen's icons
// and logo animations.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/game_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
class World;
namespace ui {
struct Image;
struct Text;
struct CanvasGroup;
struct RectTransform;
}  // namespace ui
}  // namespace engine

class GarageController;
class RoadCameraController;

class MenuController : public engine::Behaviour {
public:
    using StartupActions = std::function<void()>;

    // ---- Shared by the whole process (a run scene sets INGAME; the run's home button PLAYNOWSCREEN)
    static inline MenuState menuState = MenuState::PLAYNOWSCREEN;
    static inline MenuState prevMenuState = MenuState::PLAYNOWSCREEN;
    static inline bool didAskForReview = false;
    static inline bool didWarnProfileNotSaved = false;

    // ---- Scene references
    engine::Object* roadCam = nullptr;
    RoadCameraController* roadCameraController = nullptr;
    engine::Object* containerGO = nullptr;
    engine::Object* starterPackIconGO = nullptr;
    engine::Object* miniGameIconGO = nullptr;
    engine::Object* watchAndEarnGO = nullptr;
    engine::ui::Text* watchAndEarnReward = nullptr;
    engine::Object* logoGO = nullptr;
    engine::ui::CanvasGroup* logoGroup = nullptr;
    engine::ui::RectTransform* logoRect = nullptr;
    engine::Object* freeTicketGO = nullptr;
    engine::Object* gameOfferIconGO = nullptr;
    engine::ui::Image* gameOfferImageGO = nullptr;
    engine::ui::Text* gameOfferCoinsLabel = nullptr;
    engine::Object* rateIconGO = nullptr;
    engine::Object* rateIconCoinsGO = nullptr;
    engine::ui::Text* rateIconCoinsLabel = nullptr;
    engine::Object* likeIconGO = nullptr;
    engine::Object* likeIconCoinsGO = nullptr;
    engine::ui::Text* likeIconCoinsLabel = nullptr;
    engine::Object* onlinePanelGO = nullptr;
    engine::Object* searchOpponentButtonGO = nullptr;
    engine::Object* settingsButtonGO = nullptr;
    engine::Object* garageButtonGO = nullptr;
    engine::Object* buttonSocialService = nullptr;
    engine::Object* dailyLoginRewardButton = nullptr;
    engine::Object* backButtonGO = nullptr;
    engine::ui::Image* questsIcon = nullptr;

    // ---- Runtime
    std::optional<engine::TaskHandle> playNowAnimationEnumerator;
    std::deque<StartupActions> startupActions;
    glm::vec2 logoRectPos{0.0f};

    static MenuController* instance();

    // ---- Screen switching
    static void hideActiveScreen();
    static void displayActiveScreen();
    // hideActiveScreen, remember the state, switch, displayActiveScreen (mode and garage buttons).
    void switchTo(MenuState state);

    // ---- The start-up queue
    static void executeNextStartupAction();
    void checkHighlights();
    bool checkIfReviewShouldBeAsked();
    bool checkIfDailyLoginBonusShouldBeDisplayed();
    bool checkIfDailyBonusShouldBeDisplayed();
    void askForReview();
    void checkNewVersion();
    // Queues, once per process, the message that this start's progress stays in memory only.
    void warnIfProfileNotSaved();

    // ---- Home-screen widgets
    void displayNextOfferIcon();
    void displayStarterPackIcon();
    void displayFreeTicketBadge();
    void showMainMenuUI();
    void hideAllUI();
    void forwardToRooms();
    void displaySelectedCarModelInGarage(const std::string& model);

    // ---- Buttons
    void buttonPlaynowClicked();
    void buttonGarageClicked();
    void buttonGarageBackClicked();
    void OnButtonMissionsClicked();
    void OnButtonGangsClicked();
    void OnButtonOnlineRacesClicked();
    void OnButtonFreeRideClicked();
    void OnButtonPoliceClicked();
    void OnButtonCustomRaceClicked();
    void OnButtonDailyRacesClicked();
    void buttonSettingsClicked();
    void buttonProfileClicked();
    void buttonDailyBonusClicked();
    void buttonDailyLoginRewardsClicked();
    void buttonStarterPackClicked();
    void buttonPlayCenterClicked();
    void buttonBonusGameClicked();
    void buttonWatchAndEarnClicked();
    void buttonRateUsClicked();
    void buttonLikeClicked();
    void buttonGameOfferClicked();
    void buttonBackClicked();

    // The home screen's layout (data/ui/main_menu.json) with this controller on its root.
    static MenuController& create(engine::World& world);

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    // Forgets the class-wide state (tests start each case as a fresh process).
    static void resetClassState();

private:
    void firstFrame();
    void followForwardingFlag();
    void displayHomeScreen();
    void stopLogoAnimation();
    engine::Task waitAndRunNextStartupAction();
    engine::Task logoAnimation(float duration, float endX, float startAlpha, float endAlpha,
                               std::function<void()> onEnd);
    void playNowAnimation(bool goToGarage);

    static inline MenuController* _instance = nullptr;
    engine::Subscription ticketsSubscription_, offersSubscription_, bonusGameSubscription_;
};
