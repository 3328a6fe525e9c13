#include "app/options.h"

#include <charconv>
#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>

namespace app {

namespace {
constexpr int kUsageError = 2;

std::string checkWindowSize(const std::string& text, Options& o) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return "expected WIDTHxHEIGHT, e.g. 1280x720";
    const int w = std::stoi(m[1]), h = std::stoi(m[2]);
    if (w < 160 || h < 120 || w > 16384 || h > 16384) return "size out of range (160x120 to 16384x16384)";
    o.windowWidth = w;
    o.windowHeight = h;
    return {};
}

std::string checkServer(const std::string& url) {
    static const std::regex pattern(R"(https?://[A-Za-z0-9.\-]+(:\d{1,5})?(/[^\s]*)?)");
    return std::regex_match(url, pattern) ? std::string{} : "expected an http:// or https:// address";
}
}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{"Lanesplit: ride a motorbike through traffic."};
    cli.add_flag("--headless", o.headless, "Run without a window or sound, fixed 1/60 s steps");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::Validator(
        [](const std::string& s) {
            long n = 0;
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            return ec == std::errc{} && end == s.data() + s.size() && n >= 1 ? std::string{}
                                                                            : std::string("expected a whole number >= 1");
        }, "N >= 1"));
    cli.add_option("--seed", o.seed, "Seed of the game's random generator");
    cli.add_option("--profile", o.profile, "Profile file (key-value store)");
    cli.add_option("--server", o.server, "Game server base address")->check(checkServer);
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    std::string window;
    cli.add_option("--window", window, "Window size WIDTHxHEIGHT")->check([&](const std::string& s) {
        return checkWindowSize(s, o);
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "lanesplit: " << e.what() << "\n" << "Run with --help for the options.\n";
        return kUsageError;
    }
    if (!window.empty()) checkWindowSize(window, o);
    return o;
}

}  // namespace app
