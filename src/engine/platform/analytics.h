#pragma once
// Analytics sink stand-in: keeps every event with its parameters, in order, and logs it.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Entry {
        std::string name;
        Parameters parameters;
    };
    virtual ~Analytics() = default;
    virtual void record(std::string name, Parameters parameters = {});
    const std::vector<Entry>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<Entry> events_;
};

}  // namespace engine
