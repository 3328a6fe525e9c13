/*
 * Turns SIGINT and SIGTERM into a flag that the program polls, so the handler itself does nothing
 * beyond one lock-free atomic store.
 */
#include "app/quit_signal.h"

#include <atomic>
#include <csignal>

namespace app {

namespace {
std::atomic<bool> g_quit{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onQuitSignal(int) { g_quit.store(true); }
}  // namespace

void watchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    // An empty mask blocks no further signals during the handler.
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() { return g_quit.load(); }

}  // namespace app
