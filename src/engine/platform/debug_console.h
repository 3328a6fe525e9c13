#pragma once
// Named debug options with callbacks; the window front end's console overlay lists and runs
// them, sorted, under their categories.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Marks an option container gives its entries.
struct DebugDisplayName {
    std::string label;
};
struct DebugSort {
    int priority = 0;  // lower first
};
struct DebugIncrement {
    double step = 1;
};
struct DebugNumberRange {
    double min = 0, max = 0;
};

class DebugConsole {
public:
    using DisplayName = DebugDisplayName;
    using Sort = DebugSort;
    using Increment = DebugIncrement;
    using NumberRange = DebugNumberRange;

    struct Option {
        std::string name;
        std::string category;
        std::function<void()> action;
        std::string label;  // the name when empty
        int sort = 0;
    };
    bool visible = false;

    // Adding a name again replaces its option.
    void add(std::string name, std::function<void()> action, std::string category = {}, DisplayName label = {},
             Sort sort = {});
    void remove(std::string_view name);
    bool run(std::string_view name);  // false when there is no such option
    const std::vector<Option>& options() const { return options_; }
    // By category (in the order each first appears), then by sort priority.
    std::vector<const Option*> sorted() const;

private:
    std::vector<Option> options_;
};

}  // namespace engine
