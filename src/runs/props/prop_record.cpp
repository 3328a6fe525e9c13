/*
 * Turns one scenery entry into a PropRecord and refuses bad content while it is being read. The
 * kind is read first, then the fields shared by the kinds, then those of that kind; fields a kind
 * does not use keep the struct's defaults. Errors go through the record's fail with the field's
 * key, and the code after such a call counts on it not returning.
 */
#include "runs/props/prop_record.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/data/content.h"

namespace {

using engine::data::Record;

constexpr std::array<std::pair<std::string_view, PropKind>, 4> kKinds{{
    {"train", PropKind::Train},
    {"spinner", PropKind::Spinner},
    {"flares", PropKind::Flares},
    {"trigger", PropKind::Trigger},
}};
constexpr std::array<std::pair<std::string_view, TriggerType>, 2> kTriggers{{
    {"AI", TriggerType::AI},
    {"EXTRA_TIME", TriggerType::EXTRA_TIME},
}};

// Matches the text exactly, so "ai" does not find "AI". The result is dereferenced right after the
// check, which holds only because fail throws.
template <class T, std::size_t N>
T lookUp(Record& r, std::string_view key, const std::array<std::pair<std::string_view, T>, N>& table) {
    const auto text = r.req<std::string>(key);
    const auto found = std::ranges::find(table, text, &std::pair<std::string_view, T>::first);
    if (found == table.end()) r.fail(key, "unknown value '" + text + "'");
    return found->second;
}

void readTrain(Record& r, PropRecord& p) {
    p.at = r.req<glm::vec3>("start");
    p.end = r.req<glm::vec3>("end");
    // Keeps the two ends apart so the train has a way to run: 0.5 apart is refused, exactly 1
    // passes.
    if (glm::distance(p.at, p.end) < 1.0f) r.fail("end", "the track must be at least 1 long");
    p.speed = r.req<float>("speed", 0.0f, 1000.0f);
    p.startDelay = r.opt<float>("startDelay", 0.0f, 0.0f, 3600.0f);
}

void readFlares(Record& r, PropRecord& p) {
    const auto& points = r.array("points");
    if (points.empty()) r.fail("points", "expected at least one flare");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Reports a conversion error under the index of its point, so a bad third point is named
        // points[2].
        try {
            p.points.push_back(engine::data::convert<glm::vec3>(points[i]));
        } catch (const std::invalid_argument& e) {
            r.fail("points[" + std::to_string(i) + "]", e.what());
        }
    }
    // Unlike points, an empty list is accepted here.
    for (const auto& w : r.array("shownAt")) {
        const auto type = w.is_string() ? parseEnum<WeatherType>(w.get<std::string>()) : std::nullopt;
        if (!type || !isEnumValue<WeatherType>(static_cast<int>(*type)))
            r.fail("shownAt", "expected Day, Evening or Night");
        p.shownAt.push_back(*type);
    }
    p.size = r.opt<float>("size", 0.6f, 0.01f, 100.0f);
}

}  // namespace

PropRecord PropRecord::read(Record& r) {
    PropRecord p;
    p.kind = lookUp(r, "kind", kKinds);
    p.name = r.req<std::string>("name");
    if (p.name.empty()) r.fail("name", "expected a name");
    p.color = r.opt<glm::vec4>("color", p.color);
    p.lightmapIndex = r.opt<int>("lightmapIndex", -1, -1, 255);
    switch (p.kind) {
        case PropKind::Train: readTrain(r, p); break;
        case PropKind::Spinner:
            p.at = r.req<glm::vec3>("at");
            // The sign sets the direction of the spin: 90 and -90 turn opposite ways.
            p.speed = r.req<float>("speed", -3600.0f, 3600.0f);
            p.size = r.opt<float>("size", 4.0f, 0.1f, 100.0f);
            break;
        case PropKind::Flares: readFlares(r, p); break;
        case PropKind::Trigger:
            p.at = r.req<glm::vec3>("at");
            p.triggerType = lookUp(r, "triggerType", kTriggers);
            break;
    }
    r.done();
    return p;
}
