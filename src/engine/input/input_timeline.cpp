#include "engine/input/input_timeline.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
using nlohmann::json;

std::vector<std::string> names(const json& e, const char* field) {
    if (!e.contains(field)) return {};
    return e.at(field).get<std::vector<std::string>>();
}

std::vector<int> buttons(const json& e, const char* field) {
    if (!e.contains(field)) return {};
    auto out = e.at(field).get<std::vector<int>>();
    for (int b : out)
        if (b < 0 || b >= 16) throw std::out_of_range(std::string(field) + ": button " + std::to_string(b));
    return out;
}
}  // namespace

float horizontalFromKeys(const std::set<std::string, std::less<>>& keys) {
    float axis = 0.0f;
    if (keys.contains("left") || keys.contains("a")) axis -= 1.0f;
    if (keys.contains("right") || keys.contains("d")) axis += 1.0f;
    return axis;
}

std::optional<InputTimeline> InputTimeline::parse(const std::string& text, std::string& error) {
    InputTimeline t;
    try {
        const json doc = json::parse(text);
        for (const json& e : doc.at("events")) {
            Event ev;
            ev.frame = e.at("frame").get<long>();
            if (ev.frame < 0) throw std::out_of_range("negative frame");
            ev.down = names(e, "down");
            ev.up = names(e, "up");
            ev.buttonsDown = buttons(e, "buttonsDown");
            ev.buttonsUp = buttons(e, "buttonsUp");
            t.events_.push_back(std::move(ev));
        }
        std::ranges::stable_sort(t.events_, {}, &Event::frame);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return t;
}

InputTimeline InputTimeline::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        spdlog::error("input timeline {}: cannot be read; playing without input", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (auto t = parse(text.str(), error)) {
        spdlog::info("input timeline {}: {} events up to frame {}", file.string(), t->events_.size(), t->lastFrame());
        return std::move(*t);
    }
    spdlog::error("input timeline {}: {}; playing without input", file.string(), error);
    return {};
}

InputState InputTimeline::next() {
    InputState s;
    const std::array<bool, 16> before = buttons_;
    for (; cursor_ < events_.size() && events_[cursor_].frame <= frame_; ++cursor_) {
        const Event& e = events_[cursor_];
        for (const std::string& k : e.down)
            if (held_.insert(k).second) s.keysDown.insert(k);
        for (const std::string& k : e.up)
            if (held_.erase(k)) s.keysUp.insert(k);
        for (int b : e.buttonsDown) buttons_[static_cast<std::size_t>(b)] = true;
        for (int b : e.buttonsUp) buttons_[static_cast<std::size_t>(b)] = false;
    }
    s.keys = held_;
    s.buttons = buttons_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        s.buttonsDown[i] = buttons_[i] && !before[i];
        s.buttonsUp[i] = !buttons_[i] && before[i];
    }
    s.horizontalRaw = horizontalFromKeys(held_);
    ++frame_;
    return s;
}

}  // namespace engine
