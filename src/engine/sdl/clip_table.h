#pragma once
// Sound clips by name: mono float samples at the mixer's rate. Game code names
// clips in AudioSource::clip; an unknown name is logged once and stays silent.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Clip {
    std::vector<float> samples;  // mono, -1..1
    int rate = 48000;
};

class ClipTable {
public:
    void add(std::string name, Clip clip);
    // Another name for a clip already in the table (the game's own clip names).
    bool alias(std::string name, std::string_view existing);
    // nullptr for an unknown name, logged the first time.
    std::shared_ptr<const Clip> find(std::string_view name) const;
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }

private:
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    mutable std::map<std::string, bool, std::less<>> reported_;
};

// The clips the project synthesises at start, since it ships no recordings:
// "engine" (loop; its pitch follows the source's pitch), "wind" (loop), "click",
// "beep", "whoosh", "crash", "horn", "siren" (loop), "music" (loop).
void addSynthesisedClips(ClipTable& table, int rate);

}  // namespace engine
