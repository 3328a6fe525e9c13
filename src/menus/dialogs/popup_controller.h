#pragma once
// The game-wide message box: a title, a message and pooled buttons, each of which closes the
// box and then runs its action. Reached through static calls: display() then addButton().
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

enum class PopupButtonColor : int { GRAY = 0, YELLOW = 1 };

struct PopupButton {
    engine::Object* gameObject = nullptr;
    engine::ui::Image* buttonSprite = nullptr;
    engine::ui::Text* buttonLabel = nullptr;
    std::function<void()> buttonDelegate;  // never read: the action lives in the click handler
};

class PopupController : public engine::Behaviour {
public:
    engine::Object* container = nullptr;
    engine::ui::Text* titleLabel = nullptr;
    engine::ui::Text* messageLabel = nullptr;
    std::string yellowSprite = "popup_button_yellow";
    std::string graySprite = "popup_button_gray";
    std::vector<PopupButton> usableButtons;
    std::vector<PopupButton> activeButtons;

    static PopupController* instance();
    static void display(const std::string& title, const std::string& message);
    static void addButton(const std::string& text, std::function<void()> action, PopupButtonColor color);
    static void hide();
    static bool isOpen();
    void buttonCloseClicked();

    // Builds the box from data/ui/popup.json under a new root object and returns it.
    static PopupController& create(engine::World& world);

    void awake() override;
    // While enabled the box takes the application object's questions.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Task showAtEndOfFrame(std::string title, std::string message);
    static inline PopupController* _instance = nullptr;
    engine::Subscription requests_;
};
