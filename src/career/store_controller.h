#pragma once
// The store, as far as a run opens it: a screen over the running scene with its title, the
// catalogue's ticket packs and a close button, and the event raised when the player has
// bought tickets. Buying and the other pages are the store's own work.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace engine {
class World;
}

enum class StoreTypes : int { Coin = 0, Ticket = 1, Free = 2, Vip = 3 };

class StoreController : public engine::Behaviour {
public:
    static inline engine::Event<> ticketPurchased;
    static inline engine::Event<> offersChanged;

    engine::Object* container = nullptr;
    std::vector<engine::Object*> packRows;
    // The page the store was last opened on; empty while it is closed.
    std::optional<StoreTypes> displayedPage;

    static StoreController* instance();
    // Builds the screen from data/ui/store.json under a new root object (closed).
    static StoreController& create(engine::World& world);
    static bool isOpen();

    void display(StoreTypes type);
    // Closing it over a second-chance offer lets the offer's countdown run again.
    void hide();
    // The coins tab's toggle handler: shows the coin page when switched on.
    void tabCoinsClicked(bool state) {
        if (state) displayedPage = StoreTypes::Coin;
    }

    void awake() override;
    void onDestroy() override;

private:
    static inline StoreController* _instance = nullptr;
};
