#pragma once
// The game's door to advertising (the banner, as far as the run scene uses it).
struct ManagerAds {
    // Shows the banner unless the player is ad-free; false hides it.
    static void TrySetBanner(bool show);
};
