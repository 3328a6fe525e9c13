#pragma once
// Settings given at start (command line): where the profile lives and which game
// server to talk to. Addresses are settings, never literals in game code.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct Settings {
    std::filesystem::path profileFile;
    std::string serverUrl = "http://127.0.0.1:8787";
    // Certificates trusted for HTTPS besides the system's (a PEM file); empty = the system's only.
    std::filesystem::path caFile;
    // A request to the game server gives up after this long.
    std::chrono::milliseconds requestTimeout{15000};
    // Replies are refused above this size, counted after decompression.
    std::size_t maxReplyBytes = 4u << 20;
    std::string storePageUrl = "https://lanesplit.example/store";    // the game's page in the app store
    std::string socialPageUrl = "https://lanesplit.example/social";  // the game's social page
    static Settings& current() {
        static Settings s;
        return s;
    }
};

}  // namespace engine
