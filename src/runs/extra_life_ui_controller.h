#pragma once
// The second-chance popup: after a crash it offers to continue the run, or after a lost career
// race to skip it, for tickets or a rewarded advert, with a countdown that cancels it.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace engine {
struct Animator;
}

class ExtraLifeUIController : public engine::Behaviour {
public:
    static constexpr int continuePrice = 1;
    static constexpr int racePrice = 5;

    engine::Animator* animator = nullptr;
    static inline float timerDuration = 4;
    engine::ui::Image* timerProgressFG = nullptr;
    engine::ui::Text* messageLabel = nullptr;
    engine::ui::Text* ticketLabel = nullptr;
    engine::Object* lifeIcon = nullptr;
    engine::Object* skipIcon = nullptr;
    engine::Object* skipWithTicketButton = nullptr;
    engine::Object* skipWithAdButton = nullptr;
    engine::Object* container = nullptr;
    float timerLeft = 0;
    bool isRace = false;
    // True while the component is enabled.
    static inline bool isOpen = false;

    static ExtraLifeUIController* instance();
    // Builds the popup from data/ui/extra_life.json under a new root object, closed.
    static ExtraLifeUIController& create(engine::World& world);

    void display(bool skipRace);
    void hide();
    void buttonContinueWithTicketClicked();
    void buttonContinueWithAdClicked();
    void buttonCancelClicked();
    void ticketPurchased();
    // A rewarded advert was asked for and has not closed yet: the countdown waits for it.
    bool advertPending() const { return advertPending_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    bool advertPending_ = false;
    engine::Subscription ticketSubscription_;
    static inline ExtraLifeUIController* _instance = nullptr;
};
