#pragma once
// Settings given at start (command line): where the profile lives and which game
// server to talk to. Addresses are settings, never literals in game code.
#include <filesystem>
#include <string>

namespace engine {

struct Settings {
    std::filesystem::path profileFile;
    std::string serverUrl = "http://127.0.0.1:8787";
    std::string storePageUrl = "https://lanesplit.example/store";    // the game's page in the app store
    std::string socialPageUrl = "https://lanesplit.example/social";  // the game's social page
    static Settings& current() {
        static Settings s;
        return s;
    }
};

}  // namespace engine
