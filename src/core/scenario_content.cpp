/*
 * Reads the intro's description from JSON into a ScenarioContent and checks names and times while
 * reading, so a mistake is reported with its place in the file and not met during playback. load()
 * collects the names of the objects first, then holds the warm-up list and the clips against them.
 * The result sits in one shared slot, which current() fills on first use and setCurrent()
 * replaces.
 */
#include "core/scenario_content.h"

#include <algorithm>
#include <optional>

#include "core/content_fields.h"
#include "core/scenario_controller.h"
#include "engine/core/resources.h"
#include "engine/data/content.h"

namespace {

using engine::data::Record;

// A static inside a function is built on the first call, so the start-up order of other statics
// does not matter. The slot stays empty until current() or setCurrent() fills it.
std::optional<ScenarioContent>& stored() {
    static std::optional<ScenarioContent> content;
    return content;
}

std::vector<std::string> names(Record& r, std::string_view key) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < r.array(key).size(); ++i) {
        const auto& v = r.array(key)[i];
        // The index goes into the field name, so a bad third road entry is reported as road[2].
        if (!v.is_string()) r.fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a name");
        out.push_back(v.get<std::string>());
    }
    return out;
}

void needResource(Record& r, std::string_view key, const std::string& path) {
    if (!engine::Resources::has(path)) r.fail(key, "no resource '" + path + "'");
}

ScenarioProp readProp(Record& p) {
    ScenarioProp prop;
    prop.name = p.req<std::string>("name");
    // Tracks and the warm-up list refer to the prop by this name, matched in full.
    if (prop.name.empty() || prop.name.find('/') != std::string::npos) p.fail("name", "expected a name without '/'");
    prop.resource = p.req<std::string>("resource");
    needResource(p, "resource", prop.resource);
    prop.at = readVec3(p, "at");
    prop.eulerAngles = p.has("eulerAngles") ? readVec3(p, "eulerAngles") : glm::vec3(0.0f);
    prop.active = p.opt<bool>("active", true);
    p.done();
    return prop;
}

engine::AnimationTrack readTrack(Record& t, const std::vector<std::string>& objects) {
    engine::AnimationTrack track;
    track.path = t.req<std::string>("path");
    // objects holds "camera" and every prop's name, so a track for anything else is refused.
    if (std::ranges::find(objects, track.path) == objects.end())
        t.fail("path", "no object '" + track.path + "' in the intro");
    const auto& keys = t.array("keys");
    if (keys.empty()) t.fail("keys", "expected at least one key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Record k = t.at("keys", i);
        engine::AnimationKey key;
        key.time = k.req<float>("time", 0.0f, 600.0f);
        // Each key must be strictly later than the one before: 1.0 after 1.0 is refused, so no two
        // keys are zero time apart.
        if (!track.keys.empty() && key.time <= track.keys.back().time) k.fail("time", "keys must follow in time");
        key.position = readVec3(k, "position");
        key.eulerAngles = readVec3(k, "eulerAngles");
        k.done();
        track.keys.push_back(key);
    }
    t.done();
    return track;
}

engine::AnimationClip readClip(Record& c, const std::vector<std::string>& objects) {
    engine::AnimationClip clip;
    clip.name = c.req<std::string>("name");
    // Read before the events, because it is the upper bound for their times.
    clip.length = c.req<float>("length", 0.0f, 600.0f);
    for (std::size_t i = 0; i < c.array("tracks").size(); ++i) {
        Record t = c.at("tracks", i);
        clip.tracks.push_back(readTrack(t, objects));
    }
    for (std::size_t i = 0; i < c.array("events", false).size(); ++i) {
        Record e = c.at("events", i);
        engine::AnimationEvent event;
        event.time = e.req<float>("time", 0.0f, clip.length);
        // Unlike track keys, events may share a time: 2.0 after 2.0 passes, 1.5 after 2.0 does
        // not.
        if (!clip.events.empty() && event.time < clip.events.back().time) e.fail("time", "events must follow in time");
        event.function = e.req<std::string>("call");
        // Calls are given as text, so a misspelt one is caught here at load.
        if (!ScenarioController::hasTimelineCall(event.function))
            e.fail("call", "the intro has no call '" + event.function + "'");
        event.value = e.opt<float>("value", 0.0f, 0.0f, 600.0f);
        e.done();
        clip.events.push_back(std::move(event));
    }
    c.done();
    return clip;
}

}  // namespace

// Props must be read before warmUp and clips, which are checked against the names collected from
// them.
ScenarioContent ScenarioContent::load(const std::string& file) {
    const nlohmann::json json = engine::data::loadJson(file);
    Record root(json, engine::data::displayName(file), "");
    ScenarioContent s;
    s.background = readColour(root, "background");
    s.ambient = readVec3(root, "ambient");
    Record sun = root.child("sun");
    s.sunColor = readVec3(sun, "color");
    s.sunIntensity = sun.req<float>("intensity", 0.0f, 10.0f);
    s.sunAngles = readVec3(sun, "eulerAngles");
    sun.done();
    s.fieldOfView = root.req<float>("fieldOfView", 10.0f, 120.0f);
    s.reflection = root.req<std::string>("reflection");
    s.music = root.req<std::string>("music");
    s.engineSound = root.req<std::string>("engineSound");
    s.road = names(root, "road");
    for (std::size_t i = 0; i < s.road.size(); ++i) needResource(root, "road[" + std::to_string(i) + "]", s.road[i]);
    // The camera can be animated without being a prop. Its name is in the list from the start, so
    // a prop called "camera" is refused as a second object.
    std::vector<std::string> objects{"camera"};
    for (std::size_t i = 0; i < root.array("props").size(); ++i) {
        Record p = root.at("props", i);
        s.props.push_back(readProp(p));
        // Tested before the name is added, or every prop would match itself.
        if (std::ranges::find(objects, s.props.back().name) != objects.end())
            root.fail("props[" + std::to_string(i) + "].name", "a second object named '" + s.props.back().name + "'");
        objects.push_back(s.props.back().name);
    }
    s.warmUp = names(root, "warmUp");
    for (std::size_t i = 0; i < s.warmUp.size(); ++i)
        if (std::ranges::find(objects, s.warmUp[i]) == objects.end())
            root.fail("warmUp[" + std::to_string(i) + "]", "no object '" + s.warmUp[i] + "' in the intro");
    for (std::size_t i = 0; i < root.array("clips").size(); ++i) {
        Record c = root.at("clips", i);
        s.clips.push_back(readClip(c, objects));
    }
    // Further clips are allowed, but these two must exist.
    for (const char* needed : {"scenario_1", "scenario_2"})
        if (std::ranges::find(s.clips, std::string_view(needed), &engine::AnimationClip::name) == s.clips.end())
            root.fail("clips", std::string("no clip '") + needed + "'");
    root.done();
    return s;
}

// The reference leads to the shared slot: after setCurrent() it shows the new content, and
// pointers taken to strings or list elements inside it are no longer good.
const ScenarioContent& ScenarioContent::current() {
    // If load() throws, the slot stays empty and the next call tries again.
    if (!stored()) stored() = load();
    return *stored();
}

// Takes the content as given, without the checks of load(). Called before the first current(), it
// also keeps the file from being read.
void ScenarioContent::setCurrent(ScenarioContent content) { stored() = std::move(content); }
