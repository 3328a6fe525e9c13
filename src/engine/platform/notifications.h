#pragma once
// Local notifications stand-in: scheduled ones are kept (nothing pops up on a desktop); the
// data of the notification the game was "opened from" comes from a setting (command line).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Notifications {
public:
    struct Scheduled {
        int id = 0;
        std::chrono::system_clock::time_point fireTime;
        std::string title;
        std::string message;
        std::string intentData;
    };
    // Setting: set when the game starts as if opened from a notification.
    std::optional<std::string> openedFromNotification;

    virtual ~Notifications() = default;
    virtual int schedule(std::chrono::system_clock::time_point fireTime, std::string title, std::string message,
                         std::string intentData = {});
    virtual void cancel(int id);
    virtual void cancelAll();
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }

private:
    std::vector<Scheduled> scheduled_;
    int nextId_ = 0;
};

}  // namespace engine
