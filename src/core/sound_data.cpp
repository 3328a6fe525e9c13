#include "core/sound_data.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct Reader {
    std::string file;
    [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
        throw std::runtime_error(file + ": " + entry + ": " + problem);
    }
    const json& member(const json& j, const std::string& entry, const char* key) const {
        if (!j.is_object() || !j.contains(key)) fail(entry + "." + key, "missing");
        return j.at(key);
    }
    std::string text(const json& j, const std::string& entry, const char* key) const {
        const json& v = member(j, entry, key);
        if (!v.is_string() || v.get<std::string>().empty()) fail(entry + "." + key, "expected a clip name");
        return v.get<std::string>();
    }
    std::vector<std::string> texts(const json& j, const std::string& entry, const char* key) const {
        const json& v = member(j, entry, key);
        if (!v.is_array() || v.empty()) fail(entry + "." + key, "expected a non-empty list of clip names");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_string() || v[i].get<std::string>().empty())
                fail(entry + "." + key + "[" + std::to_string(i) + "]", "expected a clip name");
            out.push_back(v[i].get<std::string>());
        }
        return out;
    }
    std::vector<AudioPool> pools(const json& j, const std::string& entry) const {
        const json& list = member(j, entry, "pools");
        if (!list.is_array()) fail(entry + ".pools", "expected a list");
        std::vector<AudioPool> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = entry + ".pools[" + std::to_string(i) + "]";
            const json& p = list[i];
            AudioPool pool;
            pool.name = text(p, at, "name");
            const std::string type = text(p, at, "type");
            const auto t = audioTypeFromName(type);
            if (!t) fail(at + ".type", "unknown sound type '" + type + "'");
            pool.type = *t;
            pool.clips = texts(p, at, "clips");
            const json& interval = member(p, at, "minInterval");
            if (!interval.is_number() || interval.get<float>() < 0)
                fail(at + ".minInterval", "expected seconds >= 0");
            pool.minInterval = interval.get<float>();
            out.push_back(std::move(pool));
        }
        return out;
    }
};

SoundData& currentData() {
    static SoundData d;
    return d;
}

}  // namespace

SoundData SoundData::load(const std::filesystem::path& file) {
    Reader r{file.string()};
    std::ifstream in(file);
    if (!in) r.fail("(file)", "cannot be read");
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) r.fail("(file)", "not a JSON object");

    SoundData d;
    const json& menu = r.member(root, "sounds", "menu");
    d.menu.music = r.text(menu, "menu", "music");
    d.menu.miniGameMusic = r.text(menu, "menu", "miniGameMusic");
    d.menu.pools = r.pools(menu, "menu");

    const json& run = r.member(root, "sounds", "run");
    d.run.music = r.texts(run, "run", "music");
    d.run.pools = r.pools(run, "run");
    d.run.nitroStart = r.text(run, "run", "nitroStart");
    d.run.nitroLoop = r.text(run, "run", "nitroLoop");
    d.run.nitroEnd = r.text(run, "run", "nitroEnd");
    d.run.brake = r.text(run, "run", "brake");
    d.run.wind = r.text(run, "run", "wind");

    const json& engines = r.member(root, "sounds", "engines");
    if (!engines.is_object() || engines.empty()) r.fail("engines", "expected engine sound ids");
    for (const auto& [id, e] : engines.items()) {
        d.clips["Sounds/Car/" + id + "_off"] = r.text(e, "engines." + id, "off");
        d.clips["Sounds/Car/" + id + "_on"] = r.text(e, "engines." + id, "on");
    }
    if (!engines.contains("default")) r.fail("engines.default", "missing: the engine of a bike with an unknown id");
    return d;
}

std::optional<std::string> SoundData::clipAt(std::string_view resourcePath) const {
    if (auto it = clips.find(resourcePath); it != clips.end()) return it->second;
    return std::nullopt;
}

const SoundData& SoundData::current() { return currentData(); }
void SoundData::setCurrent(SoundData data) { currentData() = std::move(data); }
