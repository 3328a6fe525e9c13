#pragma once
// The sounds the scenes are built with: pools of both sound players, the music tracks,
// the in-run loops and the engine clips per engine sound id. Read once at start from
// data/sounds.json; a bad entry stops the start naming file and entry.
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
        std::string rain;                  // the rain's loop
        std::vector<std::string> thunder;  // one is played at each lightning
    };
    Menu menu;
    Run run;
    // Resource path ("Sounds/Car/" + id + "_off" / "_on") -> clip name.
    std::map<std::string, std::string, std::less<>> clips;

    // From the data folder ("sounds.json"); throws engine::data::ContentError naming file and entry.
    static SoundData load(std::string_view relativePath);
    std::optional<std::string> clipAt(std::string_view resourcePath) const;

    // What load() last read for the running game (empty until then).
    static const SoundData& current();
    static void setCurrent(SoundData data);
};
