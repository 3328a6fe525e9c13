#pragma once
// Named debug options with callbacks; the window front end lists and runs them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugConsole {
public:
    struct Option {
        std::string name;
        std::string category;
        std::function<void()> action;
    };
    bool visible = false;

    // Adding a name again replaces its option.
    void add(std::string name, std::function<void()> action, std::string category = {});
    void remove(std::string_view name);
    bool run(std::string_view name);  // false when there is no such option
    const std::vector<Option>& options() const { return options_; }

private:
    std::vector<Option> options_;
};

}  // namespace engine
