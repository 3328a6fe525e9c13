/*
 * Puts the layer's static state back by calling the reset of each class in turn, on the calling
 * thread. A class that gains a process-wide value has to restore it in its own reset, and a new
 * class with such state needs a call here.
 */
#include "services/process_state.h"

#include "services/ads/mn_events.h"
#include "services/ads/mn_iron_source.h"
#include "services/analytics/analytics.h"
#include "services/analytics/data_permission_panel.h"
#include "services/core/app.h"
#include "services/core/ext_task.h"
#include "services/core/orvantis_settings.h"
#include "services/core/set_frame_rate.h"
#include "services/facades/manager_ads.h"

namespace Orvantis {

void resetProcessState() {
    OrvantisSettings::forget();
    App::resetProcessState();
    ExtTask::resetProcessState();
    MnEvents::resetProcessState();
    MnIronSource::resetProcessState();
    ManagerAds::resetProcessState();
    Analytics::resetProcessState();
    DataPermissionPanel::resetProcessState();
    Utilities::SetFrameRate::targetFrameRate = 0;
}

}  // namespace Orvantis
