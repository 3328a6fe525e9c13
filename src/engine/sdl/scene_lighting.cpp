/*
 * Works out what a light casts on a point, how much fog lies at a distance, and which lights have
 * been still long enough to count as steady. LightTracker compares each light with its values from
 * the previous call and sorts it into the steady or the moving list. When the ambient light or the
 * set of steady lights changes, the version number goes up, which tells holders of kept sums to
 * add them up again.
 */
#include "engine/sdl/scene_lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

namespace {
// Frames a light must stay unchanged before it counts as steady: a car that stops for a
// moment does not make every face sum its lights again.
constexpr int kSteadyFrames = 8;
}  // namespace

glm::vec3 LightInfo::castAt(const glm::vec3& p, const glm::vec3& n) const {
    if (type == LightType::Directional) return color * std::max(0.0f, glm::dot(n, towardsLight));
    const glm::vec3 d = position - p;
    const float dist = glm::length(d);
    // The lower bound also avoids dividing by zero for a point at the light itself.
    if (dist >= range || dist <= 1e-4f) return glm::vec3(0.0f);
    if (type == LightType::Spot && glm::dot(-d / dist, -towardsLight) < cosHalfAngle) return glm::vec3(0.0f);
    // Squared falloff that reaches zero exactly at the range: at half the range a quarter of the
    // light is left.
    const float fall = 1.0f - dist / range;
    return color * (fall * fall) * std::max(0.0f, glm::dot(n, d / dist));
}

float fogFactor(const RenderSettings& rs, float distance) {
    if (!rs.fog) return 0.0f;
    switch (rs.fogMode) {
        case FogMode::Linear: {
            const float span = rs.fogEndDistance - rs.fogStartDistance;
            // With no span to divide by, fog becomes a hard step at the end distance.
            if (span <= 0) return distance >= rs.fogEndDistance ? 1.0f : 0.0f;
            return std::clamp((distance - rs.fogStartDistance) / span, 0.0f, 1.0f);
        }
        case FogMode::Exponential: return 1.0f - std::exp(-rs.fogDensity * distance);
        case FogMode::ExponentialSquared: {
            const float x = rs.fogDensity * distance;
            return 1.0f - std::exp(-x * x);
        }
    }
    return 0.0f;
}

const Lighting& LightTracker::gather(const std::vector<Light*>& lights, const glm::vec3& eye) {
    const RenderSettings& rs = RenderSettings::current();
    Lighting& L = lighting_;
    const glm::vec3 ambient = rs.ambientLight * rs.ambientIntensity;
    bool changed = ambient != L.ambient;
    L.ambient = ambient;
    L.settings = &rs;
    L.eye = eye;
    L.lights.clear();
    L.steadyAt.clear();
    L.movingAt.clear();
    std::vector<Tracked> now;
    now.reserve(tracked_.size());
    std::vector<const Light*> steady;
    steady.reserve(steady_.size());
    // When nothing was added or removed, the next light sits right at the hint and the search
    // below is not needed.
    std::size_t hint = 0;  // lights keep their order from frame to frame
    for (const Light* l : lights) {
        // A light skipped here drops out of the tracking, so it starts counting from zero when it
        // comes back.
        if (!l->enabled || l->intensity <= 0) continue;
        const Transform& t = l->transform();
        const LightInfo info{l->type,
                             t.position(),
                             -glm::normalize(t.forward()),
                             l->color * l->intensity,
                             std::max(l->range, 0.0f),
                             std::cos(glm::radians(std::clamp(l->spotAngle, 0.0f, 179.0f)) * 0.5f)};
        auto before = tracked_.end();
        if (hint < tracked_.size() && tracked_[hint].light == l)
            before = tracked_.begin() + static_cast<std::ptrdiff_t>(hint);
        else
            before = std::ranges::find(tracked_, l, &Tracked::light);
        int still = 0;
        if (before != tracked_.end()) {
            hint = static_cast<std::size_t>(before - tracked_.begin()) + 1;
            // The comparison is exact: the slightest change in position, colour or cone resets the
            // count. A new light starts at 0 and becomes steady after 8 unchanged frames.
            if (before->info == info) still = before->stillFrames + 1;
        }
        now.push_back({l, info, still});
        const int at = static_cast<int>(L.lights.size());
        L.lights.push_back(info);
        if (still >= kSteadyFrames) {
            L.steadyAt.push_back(at);
            steady.push_back(l);
        } else {
            L.movingAt.push_back(at);
        }
    }
    // A steady light keeps its values, so the same steady lights cast the same light.
    changed |= steady != steady_;
    if (changed) ++L.steadyVersion;
    tracked_ = std::move(now);
    steady_ = std::move(steady);
    // The result refers to the tracker's own storage, which the next call overwrites.
    return L;
}

}  // namespace engine
