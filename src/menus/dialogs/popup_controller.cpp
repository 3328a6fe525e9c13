/*
 * Runs one shared message box with a fixed pool of buttons taken from its layout. A request closes
 * whatever is open, schedules the box to appear at the end of the frame, and then moves a button
 * from usableButtons to activeButtons for each answer. hide() moves them back, so it runs before
 * each new message. The static calls do nothing when no instance is found.
 */
#include "menus/dialogs/popup_controller.h"

#include <string_view>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/audio_type.h"
#include "core/game_colors.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "menus/widgets/interface_sound.h"

namespace {
constexpr glm::vec4 kYellowBackground{0.95f, 0.76f, 0.0f, 1.0f};
constexpr glm::vec4 kGrayBackground{0.42f, 0.42f, 0.42f, 1.0f};
}  // namespace

PopupController* PopupController::instance() {
    // Covers calls made before awake() has registered the box; the result is kept for later calls.
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<PopupController>(true);
    return _instance;
}

void PopupController::awake() { _instance = this; }

void PopupController::onEnable() {
    requests_ =
        ApplicationController::messageBoxRequested.subscribe([](const ApplicationController::MessageBoxRequest& r) {
            display(r.title, r.text);
            // display() must come first: its hide() returns active buttons to the pool, so buttons
            // added earlier would be lost. Any colour name other than "yellow" gives a gray
            // button.
            for (const auto& b : r.buttons)
                addButton(b.label, b.onClick, b.color == "yellow" ? PopupButtonColor::YELLOW : PopupButtonColor::GRAY);
        });
}

// Assigning an empty subscription drops the old one, so a disabled box no longer takes requests.
void PopupController::onDisable() { requests_ = {}; }

void PopupController::onDestroy() {
    // Guarded so that destroying an older box doesn't unregister a newer one.
    if (_instance == this) _instance = nullptr;
}

PopupController& PopupController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/popup.json");
    auto& popup = root->addComponent<PopupController>();
    popup.container = engine::ui::find(*root, "container");
    popup.titleLabel = engine::ui::get<engine::ui::Text>(*root, "container/title");
    popup.messageLabel = engine::ui::get<engine::ui::Text>(*root, "container/message");
    engine::Object* buttons = engine::ui::find(*root, "container/buttons");
    if (buttons) {
        // The layout's children set the size of the pool. They start inactive, so a message shows
        // only the buttons it asked for.
        for (const auto& child : buttons->children()) {
            PopupButton b;
            b.gameObject = child.get();
            b.buttonSprite = child->getComponent<engine::ui::Image>();
            b.buttonLabel = engine::ui::get<engine::ui::Text>(*child, "label");
            child->setActive(false);
            popup.usableButtons.push_back(b);
        }
    }
    if (auto* close = engine::ui::get<engine::ui::Button>(*root, "container/close"))
        close->onClick.add([&popup] { popup.buttonCloseClicked(); });
    if (popup.container) popup.container->setActive(false);
    return popup;
}

void PopupController::display(const std::string& title, const std::string& message) {
    PopupController* self = instance();
    if (!self) return;
    // Closes the previous message at once, while the new one waits for the end of the frame.
    hide();
    self->startTask(self->showAtEndOfFrame(title, message));
}

// Title and message are taken by value because the coroutine outlives the call to display();
// references could dangle after the co_await.
engine::Task PopupController::showAtEndOfFrame(std::string title, std::string message) {
    co_await engine::endOfFrame();
    if (container) container->setActive(true);
    if (titleLabel) titleLabel->text = title;
    if (messageLabel) messageLabel->text = message;
    spdlog::info("message box: {}", title);
    playInterfaceSound(AudioType::UI_POPUP);
}

void PopupController::addButton(const std::string& text, std::function<void()> action, PopupButtonColor color) {
    PopupController* self = instance();
    if (!self) return;
    // With the pool used up, the extra answer is logged and dropped; the message keeps the buttons
    // it already has.
    if (self->usableButtons.empty()) {
        spdlog::error("message box: no free button for '{}' ({} shown)", text, self->activeButtons.size());
        return;
    }
    // Copied before the erase, which would invalidate a reference to the front element.
    PopupButton b = self->usableButtons.front();
    self->usableButtons.erase(self->usableButtons.begin());
    self->activeButtons.push_back(b);
    if (b.buttonLabel) b.buttonLabel->text = text;
    b.gameObject->setActive(true);
    if (auto* button = b.gameObject->getComponent<engine::ui::Button>()) {
        button->onClick.add([action = std::move(action)] {
            playInterfaceSound(AudioType::UI_CLICK);
            hide();
            if (action) action();
        });
    }
    const bool yellow = color == PopupButtonColor::YELLOW;
    if (b.buttonSprite) {
        b.buttonSprite->sprite = yellow ? self->yellowSprite : self->graySprite;
        b.buttonSprite->color = yellow ? kYellowBackground : kGrayBackground;  // drawn in place of the sprite
    }
    if (b.buttonLabel) b.buttonLabel->color = yellow ? GameColors::popupButtonYellow : GameColors::popupButtonGray;
}

void PopupController::hide() {
    PopupController* self = instance();
    if (!self) return;
    if (self->container) self->container->setActive(false);
    for (PopupButton& b : self->activeButtons) {
        // Pooled buttons are reused, so a handler left here would run the old message's action
        // along with the next one's.
        if (auto* button = b.gameObject->getComponent<engine::ui::Button>()) button->onClick.clear();
        b.gameObject->setActive(false);
        self->usableButtons.push_back(b);
    }
    self->activeButtons.clear();
}

// Still false between display() and the end of that frame, since the container is activated only
// then.
bool PopupController::isOpen() {
    PopupController* self = instance();
    return self && self->container && self->container->activeSelf();
}

void PopupController::buttonCloseClicked() {
    playInterfaceSound(AudioType::UI_CLICK);
    hide();
}
