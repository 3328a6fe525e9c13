/*
 * Reads the sound file into a SoundData and holds the one in use. Each section is opened as a
 * Record, its keys are read with checks, and done() follows the last read. The engine entries are
 * flattened into a map from resource path to clip name, which clipAt() searches. load() only
 * returns its result; it becomes the current data when passed to setCurrent().
 */
#include "core/sound_data.h"

#include "engine/data/content.h"

namespace {

using engine::data::Record;

std::string clipName(Record& r, std::string_view key) {
    auto name = r.req<std::string>(key);
    if (name.empty()) r.fail(key, "expected a clip name");
    return name;
}

std::vector<std::string> clipNames(Record& r, std::string_view key) {
    const auto& list = r.array(key);
    if (list.empty()) r.fail(key, "expected at least one clip");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The error key carries the index, so a bad third track is reported as "music[2]".
        if (!list[i].is_string() || list[i].get<std::string>().empty())
            r.fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a clip name");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

std::vector<AudioPool> pools(Record& owner) {
    std::vector<AudioPool> out;
    const auto& list = owner.array("pools");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Record p = owner.at("pools", i);
        AudioPool pool;
        pool.name = p.req<std::string>("name");
        const auto type = p.req<std::string>("type");
        const auto t = audioTypeFromName(type);
        // Relies on fail() throwing, since the next line reads t without another check.
        if (!t) p.fail("type", "unknown sound type '" + type + "'");
        pool.type = *t;
        pool.clips = clipNames(p, "clips");
        pool.minInterval = p.req<float>("minInterval", 0.0f, 60.0f);
        p.done();
        out.push_back(std::move(pool));
    }
    return out;
}

// Built on first use, so it is ready whichever caller comes first, and empty until setCurrent()
// fills it.
SoundData& currentData() {
    static SoundData d;
    return d;
}

}  // namespace

SoundData SoundData::load(std::string_view relativePath) {
    const nlohmann::json json = engine::data::loadJson(relativePath);
    Record root(json, engine::data::displayName(relativePath), "");
    SoundData d;

    Record menu = root.child("menu");
    d.menu.music = clipName(menu, "music");
    d.menu.miniGameMusic = clipName(menu, "miniGameMusic");
    d.menu.pools = pools(menu);
    menu.done();

    Record run = root.child("run");
    d.run.music = clipNames(run, "music");
    d.run.pools = pools(run);
    d.run.nitroStart = clipName(run, "nitroStart");
    d.run.nitroLoop = clipName(run, "nitroLoop");
    d.run.nitroEnd = clipName(run, "nitroEnd");
    d.run.brake = clipName(run, "brake");
    d.run.wind = clipName(run, "wind");
    d.run.rain = clipName(run, "rain");
    d.run.thunder = clipNames(run, "thunder");
    run.done();

    Record engines = root.child("engines");
    // Checked before the loop, so a file without this entry is refused however many other engines
    // it lists.
    if (!engines.has("default")) engines.fail("default", "missing: the engine of a bike with an unknown id");
    // Every id must give both clips. The id "default" yields the keys "Sounds/Car/default_off" and
    // "Sounds/Car/default_on", the form that SoundController::setCarEngineSound() asks for.
    for (const auto& [id, value] : engines.json().items()) {
        Record e = engines.child(id);
        d.clips["Sounds/Car/" + id + "_off"] = clipName(e, "off");
        d.clips["Sounds/Car/" + id + "_on"] = clipName(e, "on");
        e.done();
    }
    root.done();
    return d;
}

std::optional<std::string> SoundData::clipAt(std::string_view resourcePath) const {
    // The map's std::less<> lets it be searched with a string_view, without building a string. An
    // unknown path gives nullopt and not the default engine, so any fallback is up to the caller.
    if (auto it = clips.find(resourcePath); it != clips.end()) return it->second;
    return std::nullopt;
}

const SoundData& SoundData::current() { return currentData(); }
// Overwrites the same object, so a reference from current() stays valid but shows the new data.
void SoundData::setCurrent(SoundData data) { currentData() = std::move(data); }
