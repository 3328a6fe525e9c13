#pragma once
// The sounds the scenes are built with: pools of both sound players, the music tracks,
// the in-run loops and the engine clips per engine sound id. Read once at start from
// data/sounds.json; a bad entry stops the start naming file and entry.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/audio_pool.h"

struct SoundData {
    struct Menu {
        std::string music;
        std::string miniGameMusic;
        std::vector<AudioPool> pools;
    };
    struct Run {
        std::vector<std::string> music;
        std::vector<AudioPool> pools;
        std::string nitroStart, nitroLoop, nitroEnd, brake, wind;
    };
    Menu menu;
    Run run;
    // Resource path ("Sounds/Car/" + id + "_off" / "_on") -> clip name.
    std::map<std::string, std::string, std::less<>> clips;

    // Throws std::runtime_error "<file>: <entry>: <problem>".
    static SoundData load(const std::filesystem::path& file);
    std::optional<std::string> clipAt(std::string_view resourcePath) const;

    // What load() last read for the running game (empty until then).
    static const SoundData& current();
    static void setCurrent(SoundData data);
};
