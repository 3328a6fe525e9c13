#pragma once
// The player's data-permission answers (asked, analytics consent, advertising consent) in the
// device preferences, with their change events and the consent screen's visibility. The
// consent screen itself is not built yet: asking for it shows nothing and reports it closed
// at once, unanswered, so the layer goes on as after a dismissed screen.
#include "engine/core/event.h"

namespace Orvantis {

struct DataPermissionPanel {
    static inline engine::Event<bool> OnConsentChanged_Analytics;
    static inline engine::Event<bool> OnConsentChanged_Advertising;
    static inline bool isConsentScreenVisibile = false;
    static inline engine::Event<bool> OnConsentScreenVisibilityChanged;
    static inline bool isConsentWarningVisibile = false;
    static inline engine::Event<bool> OnConsentWarningVisibilityChanged;

    static bool Consent_Asked();
    static void setConsent_Asked(bool value);
    static bool Consent_Analytics();
    static void setConsent_Analytics(bool value);
    static bool Consent_Advertising();
    static void setConsent_Advertising(bool value);

    static void ConsentScreenVisibilityChanged(bool visible);
    static void ConsentWarningVisibilityChanged(bool visible);
    static void TryShowConsentScreen(bool force);
    static void DisplayConsentScreen(int pageNumber);

    static void resetProcessState();
};

}  // namespace Orvantis
