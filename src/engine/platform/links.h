#pragma once
// Opening a web address (a store page, a social page) stand-in: only an address the game may
// talk to (engine::refusedUrl) is taken; each is kept and logged, anything else is refused and logged.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Links {
public:
    // False (nothing opened) for a refused address.
    bool open(std::string_view url);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
