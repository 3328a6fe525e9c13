/*
 * Holds scheduled notifications in a list until they are cancelled; no timer watches fireTime.
 */
#include "engine/platform/notifications.h"

#include <spdlog/spdlog.h>

namespace engine {

int Notifications::schedule(std::chrono::system_clock::time_point fireTime, std::string title, std::string message,
                            std::string intentData) {
    // Ids start at 1 and are not reused after a cancel, so an old id cannot hit a newer
    // notification.
    const int id = ++nextId_;
    spdlog::info("notifications: #{} '{}' at {}", id, title,
                 std::chrono::duration_cast<std::chrono::seconds>(fireTime.time_since_epoch()).count());
    scheduled_.push_back({id, fireTime, std::move(title), std::move(message), std::move(intentData)});
    return id;
}

void Notifications::cancel(int id) {
    // An id that is not in the list changes nothing.
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

void Notifications::cancelAll() {
    spdlog::info("notifications: cancel all");
    scheduled_.clear();
}

}  // namespace engine
