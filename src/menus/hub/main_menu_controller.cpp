/*
 * Drives the mode buttons of the home screen. attach() finds the buttons under the container and
 * wires their locks, and each later enable compares the player's level with the unlock levels,
 * places the buttons for the current screen shape and may start one trainer hint. Button names tie
 * these steps together: the same name that finds a button also picks its unlock level, both for
 * the lock display and for the message shown when a lock is clicked.
 */
#include "menus/hub/main_menu_controller.h"

#include <string>
#include <utility>

#include "career/rewards/daily_login_bonus_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/input/input.h"
#include "engine/l10n/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/menu_controller.h"
#include "menus/widgets/get_child.h"
#include "menus/widgets/menu_screen.h"

namespace {
// The offsets in layOutButtons() apply unchanged at this aspect ratio and scale in proportion to
// it elsewhere.
constexpr float kReferenceAspect = 1.77f;
constexpr int kCaseOpenMinimumRuns = 4;

std::string term(std::string_view key) { return engine::Localization::instance().get(key); }
engine::ui::Image* imageOf(engine::Object* o) { return o ? o->getComponent<engine::ui::Image>() : nullptr; }
}  // namespace

// Fills the component while the container is inactive, then restores the earlier state. A
// container that was active gets its first onEnable() at that point, and one that was inactive
// gets it when somebody shows it.
MainMenuController& MainMenuController::attach(engine::Object& container) {
    const bool active = container.activeSelf();
    container.setActive(false);  // its first enable sees the buttons
    auto& menu = container.addComponent<MainMenuController>();
    menu.btnRaces = GetChild::Object(container, "modes", "BtnRaces");
    menu.btnMissions = GetChild::Object(container, "modes", "BtnMissions");
    menu.btnPolice = GetChild::Object(container, "modes", "BtnPolice");
    menu.btnDailyRaces = GetChild::Object(container, "modes", "BtnDailyRaces");
    menu.btnFreeRide = GetChild::Object(container, "modes", "BtnFreeRide");
    menu.btnOnlineRaces = GetChild::Object(container, "modes", "BtnOnlineRaces");
    menu.btnCustomRace = GetChild::Object(container, "modes", "BtnCustomRace");
    menu.caseOpenIcon = GetChild::Image(container, "icons/miniGame");
    // BtnRaces is left out on purpose of the locking scheme: it has no unlock level, so its state
    // is not touched here.
    for (engine::Object* b : {menu.btnMissions, menu.btnPolice, menu.btnDailyRaces, menu.btnFreeRide,
                              menu.btnOnlineRaces, menu.btnCustomRace}) {
        if (!b) continue;
        menu.lockableButtons.push_back(b);
        // A button without a "Lock" child still joins the list, but gets no click handler and
        // SetMenuButtonState() passes over it. The handler keeps a reference to the menu and the
        // lock pointer, so both must outlive the click binding.
        if (engine::Object* lock = b->findChild("Lock"))
            menu_screen::onClick(*b, "Lock", [&menu, lock] { menu.buttonLockClicked(*lock); });
    }
    container.setActive(active);
    return menu;
}

// A name outside the table gives 0, which any level from 0 up satisfies, so such a button counts
// as unlocked. Renaming a button in the layout therefore removes its lock unless the table
// follows.
int MainMenuController::unlockLevelOf(const engine::Object& button) const {
    const std::pair<const char*, int> table[] = {
        {"BtnMissions", missionsModeUnlockLevel},    {"BtnPolice", policeModeUnlockLevel},
        {"BtnFreeRide", freeModeUnlockLevel},        {"BtnOnlineRaces", onlineModeUnlockLevel},
        {"BtnDailyRaces", dailyRaceModeUnlockLevel}, {"BtnCustomRace", customModeUnlockLevel}};
    for (const auto& [name, level] : table)
        if (button.name == name) return level;
    return 0;
}

void MainMenuController::SetMenuButtonState(engine::Object& button, bool state, int lockLevel) {
    engine::Object* lock = GetChild::Object(button, "Lock");
    if (!lock) return;
    lock->setActive(!state);
    // The number is written just while locked; the text under a hidden lock keeps its old value.
    if (!state)
        if (engine::ui::Text* text = GetChild::Text(*lock, "Text")) text->text = std::to_string(lockLevel);
}

void MainMenuController::buttonLockClicked(const engine::Object& modeLock) {
    // The clicked object is the lock, so the level comes from its parent button. A lock without a
    // parent gives level 0.
    const int level = modeLock.parent() ? unlockLevelOf(*modeLock.parent()) : 0;
    std::string message = term("reachtounlockmode");
    // Replaces the first "{0}" of the translation: for BtnPolice with the default levels it
    // becomes 5. A translation without the placeholder is shown as it is.
    if (const auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, std::to_string(level));
    PopupController::display(term("warning"), message);
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

// Locks are worked out anew on each enable, so a level gained elsewhere shows on return. The level
// is a float and must reach the whole unlock level: with the defaults, 6.5 opens missions (3) and
// police (5) but not free ride (7). Without player data the level is 0.
void MainMenuController::onEnable() {
    DataController* data = DataController::instance();
    const float level = data ? data->level() : 0.0f;
    for (engine::Object* b : lockableButtons) {
        const int unlock = unlockLevelOf(*b);
        SetMenuButtonState(*b, level >= static_cast<float>(unlock), unlock);
    }
    layOutButtons();
    pointTrainer();
}

void MainMenuController::layOutButtons() {
    const engine::Screen& screen = engine::Screen::current();
    // Guards the division below; the buttons then stay where they are.
    if (screen.height <= 0) return;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const std::pair<engine::Object*, float> spread[] = {
        {btnRaces, -400},    {btnOnlineRaces, 390}, {btnCustomRace, -110}, {btnDailyRaces, 110},
        {btnFreeRide, -270}, {btnPolice, 270},      {btnMissions, 7.56f}};
    // Scales x alone and leaves y to the layout. On a 2000 x 1000 screen the aspect is 2, so
    // BtnRaces goes to 2 * -400 / 1.77, about -452. The result comes from the constant and not
    // from the current position, so repeated calls do not drift.
    for (const auto& [button, k] : spread)
        if (auto* rect = button ? button->getComponent<engine::ui::RectTransform>() : nullptr)
            rect->anchoredPosition.x = aspect * k / kReferenceAspect;
}

// The daily bonus takes precedence: while it can be claimed or is open, no hint starts.
void MainMenuController::pointTrainer() {
    DataController* data = DataController::instance();
    if (!data || DailyLoginBonusController::canClaimBonus() || DailyLoginBonusController::isOpen()) return;
    const float level = data->level();
    const bool home = MenuController::menuState == MenuState::PLAYNOWSCREEN;
    const auto at = [](float l, int unlock) { return l >= static_cast<float>(unlock); };
    struct Hint {
        bool due;
        TrainingTypes step;
        engine::ui::Image* target;
    };
    // The order is the priority, as the loop below stops at the first hint that is due. At level
    // 10 with both the online and the free ride hints outstanding on the home screen, the online
    // hint wins if multiplayer is enabled, and free ride waits for a later enable. Each hint also
    // needs the home screen, since its target is a button there.
    const Hint hints[] = {
        {data->shouldDisplayTrainerForCaseOpen() && DataController::playCount() >= kCaseOpenMinimumRuns && home,
         TrainingTypes::CaseOpen, caseOpenIcon},
        {data->shouldDisplayTrainerForOnlineMode() && at(level, onlineModeUnlockLevel) &&
             ApplicationController::currentSyncedData().multiplayerEnabled && home,
         TrainingTypes::OnlineMode, imageOf(btnOnlineRaces)},
        {data->shouldDisplayTrainerForFreeMode() && at(level, freeModeUnlockLevel) && home, TrainingTypes::FreeMode,
         imageOf(btnFreeRide)},
        {data->shouldDisplayTrainerForCustomizableMode() && at(level, customModeUnlockLevel) && home,
         TrainingTypes::CustomizableMode, imageOf(btnCustomRace)},
        {data->shouldDisplayTrainerForPoliceMode() && at(level, policeModeUnlockLevel) && home,
         TrainingTypes::PoliceMode, imageOf(btnPolice)},
    };
    for (const Hint& h : hints)
        if (h.due) return TrainerController::display(h.step, h.target, 60, true, 0);
}
