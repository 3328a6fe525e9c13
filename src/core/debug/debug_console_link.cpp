/*
 * Turns the console's experience event into an addXP call on the player data, and ignores it
 * without a DataController.
 */
#include "core/debug/debug_console_link.h"

#include "core/data_controller.h"
#include "core/debug/debug_options.h"

void DebugConsoleLink::Init() { DebugOptions::CallAddXP.add(&DebugConsoleLink::ListenAddXP); }

void DebugConsoleLink::ListenAddXP() {
    DataController* data = DataController::instance();
    if (!data) return;
    data->addXP(data->getMaxXpForLevel(static_cast<float>(data->playerLevel())));
}
