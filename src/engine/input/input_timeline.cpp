/*
 * Parses a JSON recording into events sorted by frame and replays them as one input snapshot per
 * call. load() checks the file and passes its text to parse(), whose helpers throw on bad content;
 * a single catch there turns the exception into the error text. next() walks the sorted events
 * with a cursor and carries held keys and buttons from call to call.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
using nlohmann::json;

// The keys the game reads, by the names the keyboard gives them.
constexpr std::string_view kKeys[] = {"up", "down",  "left",       "right",       "w", "a",     "s",
                                      "d",  "space", "left shift", "right shift", "c", "escape"};
// A day of riding: beyond that a frame number is a mistake, not a recording.
constexpr long kLastFrame = 60L * 60 * 60 * 24;
// 4 MiB, compared with the file's size before its text is read into memory.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// Marks content that is well-formed JSON but not an acceptable recording; parse() catches it
// together with the JSON library's own exceptions.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing field means an empty list. A value that is not a list of strings makes get() throw,
// which also refuses the recording.
std::vector<std::string> names(const json& e, const char* field) {
    if (!e.contains(field)) return {};
    auto out = e.at(field).get<std::vector<std::string>>();
    for (const std::string& k : out)
        if (std::ranges::find(kKeys, k) == std::end(kKeys))
            throw Refused(std::string(field) + ": unknown key \"" + k + "\"");
    return out;
}

std::vector<int> buttons(const json& e, const char* field) {
    if (!e.contains(field)) return {};
    const json& list = e.at(field);
    if (!list.is_array()) throw Refused(std::string(field) + ": expected a list of button numbers");
    std::vector<int> out;
    for (const json& b : list) {
        // The range is tested before narrowing to int, because next() uses the number as an index
        // into 16 entries.
        if (!b.is_number_integer() || b.get<long long>() < 0 || b.get<long long>() >= 16)
            throw Refused(std::string(field) + ": button " + b.dump() + " is not a whole number 0-15");
        out.push_back(b.get<int>());
    }
    return out;
}

// A misspelt field would play as no input: refused like an unknown key.
void checkFields(const json& e) {
    constexpr std::string_view kFields[] = {"frame", "down", "up", "buttonsDown", "buttonsUp"};
    for (const auto& [field, value] : e.items())
        if (std::ranges::find(kFields, field) == std::end(kFields))
            throw Refused("unknown field \"" + field + "\" (frame, down, up, buttonsDown, buttonsUp)");
}

long frameOf(const json& e) {
    const json& f = e.at("frame");
    if (!f.is_number_integer()) throw Refused("frame " + f.dump() + " is not a whole number");
    // Each kind of integer is compared in its own type, so a huge unsigned value cannot wrap
    // around before the test. The last frame accepted is 60 * 60 * 60 * 24 = 5184000.
    if (f.is_number_unsigned() ? f.get<std::uint64_t>() > static_cast<std::uint64_t>(kLastFrame)
                               : f.get<std::int64_t>() < 0 || f.get<std::int64_t>() > kLastFrame)
        throw Refused("frame " + f.dump() + " is out of range (0 to " + std::to_string(kLastFrame) + ")");
    return f.get<long>();
}
}  // namespace

// Opposite keys cancel to 0, while "left" and "a" together still give -1.
float horizontalFromKeys(const std::set<std::string, std::less<>>& keys) {
    float axis = 0.0f;
    if (keys.contains("left") || keys.contains("a")) axis -= 1.0f;
    if (keys.contains("right") || keys.contains("d")) axis += 1.0f;
    return axis;
}

std::optional<InputTimeline> InputTimeline::parse(const std::string& text, std::string& error) {
    InputTimeline t;
    std::size_t number = 0;
    try {
        const json doc = json::parse(text);
        const json& events = doc.at("events");
        if (!events.is_array()) throw Refused("events: expected a list");
        for (const json& e : events) {
            ++number;
            if (!e.is_object()) throw Refused("expected an object");
            checkFields(e);
            Event ev;
            ev.frame = frameOf(e);
            ev.down = names(e, "down");
            ev.up = names(e, "up");
            ev.buttonsDown = buttons(e, "buttonsDown");
            ev.buttonsUp = buttons(e, "buttonsUp");
            t.events_.push_back(std::move(ev));
        }
        // The sort is stable, so events on the same frame keep their file order, which decides
        // whether a key pressed by one and released by another ends up held.
        std::ranges::stable_sort(t.events_, {}, &Event::frame);
    } catch (const std::exception& e) {
        // number counts events from 1 and is still 0 while the document itself is being read, so
        // an error there carries no event prefix.
        error = number ? "event " + std::to_string(number) + ": " + e.what() : e.what();
        return std::nullopt;
    }
    return t;
}

std::optional<InputTimeline> InputTimeline::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "not a regular file";
        return std::nullopt;
    }
    // ec is tested first, since the size returned by a failed call means nothing.
    if (const auto bytes = std::filesystem::file_size(file, ec); ec || bytes > kMaxFileBytes) {
        error = ec ? ec.message() : "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto t = parse(text.str(), error);
    if (t)
        spdlog::info("input timeline {}: {} events up to frame {}", file.string(), t->events_.size(), t->lastFrame());
    return t;
}

InputState InputTimeline::next() {
    InputState s;
    // Button edges come from comparing the state before and after all due events, so a button not
    // held before that goes down and up within one frame shows no edge. Keys record both edges in
    // that case.
    const std::array<bool, 16> before = buttons_;
    for (; cursor_ < events_.size() && events_[cursor_].frame <= frame_; ++cursor_) {
        const Event& e = events_[cursor_];
        // insert() tells whether the key is new, so a repeated "down" gives no second press; in
        // the same way erase() ignores an "up" for a key that is not held.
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
    // Aliases go into the snapshot only. Were they added to held_, "up" would stay held after W is
    // released.
    addKeyAliases(s, held_);
    s.horizontalRaw = horizontalFromKeys(held_);
    ++frame_;
    return s;
}

}  // namespace engine
