#pragma once
// The platform services the game calls, as one set of local stand-ins. The app fills their
// settings from the command line; tests reset() them and read what was called.
#include "engine/platform/ads.h"
#include "engine/platform/analytics.h"
#include "engine/platform/debug_console.h"
#include "engine/platform/device_info.h"
#include "engine/platform/game_service.h"
#include "engine/platform/links.h"
#include "engine/platform/notifications.h"
#include "engine/platform/share.h"
#include "engine/platform/trusted_clock.h"

namespace engine {

struct Platform {
    DeviceInfo device;
    Share share;
    Links links;
    GameService gameService;
    Notifications notifications;
    Ads ads;
    DebugConsole debugConsole;
    Analytics analytics;
    TrustedClock clock;

    static Platform& current();
    static void reset();  // fresh services (tests)
};

}  // namespace engine
