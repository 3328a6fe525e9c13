#pragma once
// The store, as far as a run calls it: opening on a page over the running scene, and the
// event raised when the player has bought tickets. The store screens are the store's own work.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

enum class StoreTypes : int { Coin = 0, Ticket = 1, Free = 2, Vip = 3 };

class StoreController : public engine::Behaviour {
public:
    static inline engine::Event<> ticketPurchased;
    static inline engine::Event<> offersChanged;

    // The page the store was last opened on; empty while it is closed.
    std::optional<StoreTypes> displayedPage;

    static StoreController* instance();
    void display(StoreTypes type);
    void hide() { displayedPage.reset(); }
    // The coins tab's toggle handler: shows the coin page when switched on.
    void tabCoinsClicked(bool state) {
        if (state) displayedPage = StoreTypes::Coin;
    }

    void awake() override;
    void onDestroy() override;

private:
    static inline StoreController* _instance = nullptr;
};
