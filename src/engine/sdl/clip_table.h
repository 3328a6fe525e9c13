#pragma once
// Sound clips by name: mono float samples at the mixer's rate. Game code names
// clips in AudioSource::clip; an unknown name is logged once and stays silent.
// A clip's name can be known before its samples are made (off the main thread).
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Clip {
    std::vector<float> samples;  // mono, -1..1
    int rate = 48000;
};

// A clip whose samples may still be on their way.
class ClipSlot {
public:
    explicit ClipSlot(std::shared_future<Clip> samples) : samples_(std::move(samples)) {}
    // nullptr until the samples are there; never waits.
    const Clip* ready() const;

private:
    std::shared_future<Clip> samples_;
};

class ClipTable {
public:
    void add(std::string name, Clip clip);
    // A clip whose samples arrive later through the future.
    void add(std::string name, std::shared_future<Clip> later);
    // Another name for a clip already in the table (the game's own clip names).
    bool alias(std::string name, std::string_view existing);
    // nullptr for an unknown name, logged the first time.
    std::shared_ptr<const ClipSlot> find(std::string_view name) const;
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }

private:
    std::map<std::string, std::shared_ptr<const ClipSlot>, std::less<>> clips_;
    mutable std::map<std::string, bool, std::less<>> reported_;
};

// The clips the project synthesises, since it ships no recordings: "engine" (loop; its pitch
// follows the source's pitch), "wind" (loop), "click", "beep", "whoosh", "crash", "horn",
// "siren" (loop), "music" (loop). Their names go into the table at once; the returned job makes
// the samples, each clip ready as soon as it is made (run it off the main thread). Asked to stop,
// it stops after the clip at hand: a game that quits does not wait for sounds it will not play.
std::function<void(std::stop_token)> addSynthesisedClips(ClipTable& table, int rate);

}  // namespace engine
