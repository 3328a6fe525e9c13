/*
 * Turns the command line into one checked Options value, or into an exit code once help or an
 * error has been printed. Single flags are checked by validators while CLI11 parses. The compound
 * --window and --shot are bound to plain strings and decoded again after the parse by the same
 * check functions. Rules that span several flags come last, on the complete Options.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/run_choice.h"
#include "engine/net/url_check.h"

namespace app {

namespace {
constexpr int kUsageError = 2;

// The whole text as a number, or nothing.
std::optional<long> wholeNumber(std::string_view s) {
    long n = 0;
    // from_chars stops at the first character that is no digit, so "720x2" ends early and is
    // refused. An overflowing number sets ec. A minus sign is accepted, which leaves the range to
    // the callers.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// Returns an empty text for success, as CLI11 validators do, and writes to the options only when
// both numbers pass. "1280x720" splits at index 4 into 1280 and 720.
std::string checkWindowSize(const std::string& text, Options& o) {
    const auto x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(x + 1));
    if (!w || !h) return "expected WIDTHxHEIGHT, e.g. 1280x720";
    if (*w < 160 || *h < 120 || *w > 16384 || *h > 16384) return "size out of range (160x120 to 16384x16384)";
    o.windowWidth = static_cast<int>(*w);
    o.windowHeight = static_cast<int>(*h);
    return {};
}

// The game server's base address: https, or http to this machine only.
std::string checkServer(const std::string& url) {
    // Holds the reason when the address is turned down and nothing when it is accepted.
    const auto refused = engine::refusedUrl(url);
    return refused ? "refused: " + *refused : std::string{};
}
std::string checkShot(const std::string& text, Options& o) {
    const auto colon = text.find(':');
    // Only the first colon splits, so "300:a:b.png" means frame 300 and the file "a:b.png".
    const auto frame = colon == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(0, colon));
    // Without a colon the frame is empty and the test ends there, before colon + 1 could wrap
    // round to 0.
    if (!frame || *frame < 1 || colon + 1 >= text.size()) return "expected FRAME:FILE, e.g. 300:ride.png";
    // A repeated frame replaces the earlier file. Writing the same pair twice changes nothing, so
    // the check can run both as validator and as decoder.
    o.shots[*frame] = text.substr(colon + 1);
    return {};
}

// Only the error text is used here; main parses the choice again from the stored text.
std::string checkRunChoice(const std::string& text) {
    std::string error;
    parseRunChoice(text, &error);
    return error;
}

// A picture is written after the run: a folder that is not there, or a folder named as the
// picture, is refused before it.
std::string checkPictureFolder(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    std::error_code ec;
    // With an error_code, a path that does not exist gives false instead of throwing.
    if (std::filesystem::is_directory(file, ec)) return file.string() + " is a folder, not a picture file";
    // A bare name such as "ride.png" has no parent path and goes to the working directory.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    return "no folder " + folder.string() + " for " + file.filename().string();
}

// Refusals that need more than one flag, printed as a parse error is.
std::string checkTogether(const Options& o) {
    // The shots are ordered by frame, so the last entry is the greatest. With --frames 200, a shot
    // at 300 is refused and one at 200 is accepted.
    if (const auto last = o.shots.rbegin(); o.frames && last != o.shots.rend() && last->first > *o.frames)
        return "--shot: frame " + std::to_string(last->first) + " is past --frames " + std::to_string(*o.frames);
    for (const auto& [frame, file] : o.shots)
        if (auto error = checkPictureFolder(file); !error.empty()) return "--shot: " + error;
    if (auto error = checkPictureFolder(o.screenshot); !o.screenshot.empty() && !error.empty())
        return "--screenshot: " + error;
    if (o.autopilot && !o.input.empty()) return "--autopilot and --input both ride the bike: choose one";
    return {};
}
}  // namespace

// The options and the two string holders are bound to the parser by reference, so they must stay
// alive and in place until the parse is over.
std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{"Lanesplit: ride a motorbike through traffic."};
    cli.add_flag("--headless", o.headless, "Run without a window or sound, fixed 1/60 s steps");
    cli.add_option("--frames", o.frames, "Stop after N frames")
        ->check(CLI::Validator(
            [](const std::string& s) {
                // Sees the raw text before CLI11 converts it, so "0" and "1e3" are both refused.
                const auto n = wholeNumber(s);
                return n && *n >= 1 ? std::string{} : std::string("expected a whole number >= 1");
            },
            "N >= 1"));
    cli.add_option("--seed", o.seed, "Seed of the game's random generator");
    cli.add_option("--profile", o.profile, "Profile file (key-value store)");
    cli.add_option("--server", o.server, "Game server base address")->check(checkServer);
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    std::string window;
    cli.add_option("--window", window, "Window size WIDTHxHEIGHT")->check([&](const std::string& s) {
        return checkWindowSize(s, o);
    });
    cli.add_option("--run", o.run, "Start a run at once: GAMETYPE,LEVEL,WEATHER (e.g. FreeRide,Village,Night)")
        ->check(checkRunChoice);
    cli.add_option("--input", o.input, "Play this recorded input timeline (JSON)")->check(CLI::ExistingFile);
#if LANESPLIT_DEBUG_TOOLS
    cli.add_flag("--debug-console", o.debugConsole, "Developer tools: the debug console (F1) and the debug scenes");
#endif
    cli.add_flag("--timings", o.timings, "Log each phase's mean and worst time every 600 frames and at exit");
    cli.add_flag("--autopilot", o.autopilot, "Ride the player's bike by itself (test aid, with --run)");
    std::vector<std::string> shots;
    cli.add_option("--shot", shots, "Write frame N to a PNG file: N:FILE (repeatable)")
        ->check([&](const std::string& s) { return checkShot(s, o); });
    try {
        // CallForHelp derives from ParseError and must be caught first, or --help would be printed
        // as an error and return 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "lanesplit: " << e.what() << "\n"
                  << "Run with --help for the options.\n";
        return kUsageError;
    }
    // Empty means the flag was not given. The result can be dropped because the validator has
    // accepted this same text.
    if (!window.empty()) checkWindowSize(window, o);
    for (const std::string& s : shots) checkShot(s, o);
    // Must follow the decoding of the shots above, since it compares them with --frames and looks
    // at their folders.
    if (const std::string error = checkTogether(o); !error.empty()) {
        std::cerr << "lanesplit: " << error << "\n";
        return kUsageError;
    }
    return o;
}

}  // namespace app
