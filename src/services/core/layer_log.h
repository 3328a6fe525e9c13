#pragma once
// The layer's log gate: a message of a level is written when the settings' LogLevel lets it
// through (DEBUG lets everything through; without settings, WARNING).
#include "services/core/orvantis_settings.h"

namespace Orvantis {

inline bool logs(LogLevel level) {
    const OrvantisSettings* s = OrvantisSettings::ins();
    return static_cast<int>(s ? s->LogLevel : LogLevel::WARNING) <= static_cast<int>(level);
}

}  // namespace Orvantis
