/*
 * Collects nanoseconds per phase during a frame, then folds them into a recent and a whole-run
 * total when the frame ends. Both totals refer to phases by index, so phases are only ever
 * appended.
 */
#include "engine/core/frame_timings.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {

FrameTimings& FrameTimings::current() {
    static FrameTimings timings;
    return timings;
}

FrameTimings::Mark FrameTimings::addSince(std::string_view phase, const Mark& since) {
    const auto now = std::chrono::steady_clock::now();
    if (!enabled_) return {now, counted_};
    // Subtracts what inner phases counted since the mark: if an outer phase lasts 100 ns and one
    // inside it 30, the inner adds 30 and the outer 100 - 30 = 70.
    const std::int64_t own =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now - since.at).count() - (counted_ - since.counted);
    counted_ += own;
    auto found = std::ranges::find(phases_, phase, &Phase::name);
    if (found == phases_.end()) found = phases_.insert(phases_.end(), Phase{std::string(phase)});
    found->thisFrame += own;
    return {now, counted_};
}

void FrameTimings::fold(Stats& stats) const {
    // Phases can first appear in a later frame; their new slots start at zero.
    stats.sum.resize(phases_.size());
    stats.worst.resize(phases_.size());
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        stats.sum[i] += phases_[i].thisFrame;
        stats.worst[i] = std::max(stats.worst[i], phases_[i].thisFrame);
    }
    ++stats.frames;
}

void FrameTimings::endFrame() {
    if (!enabled_) return;
    fold(recent_);
    fold(total_);
    for (Phase& p : phases_) p.thisFrame = 0;
    if (recent_.frames < reportEvery) return;
    spdlog::info("timings of the last {} frames:\n{}", recent_.frames, table(recent_));
    recent_ = {};
}

void FrameTimings::logTotal() const {
    if (enabled_ && total_.frames > 0) spdlog::info("timings of all {} frames:\n{}", total_.frames, table(total_));
}

std::string FrameTimings::table(const Stats& stats) const {
    std::string out = fmt::format("  {:<28} {:>10} {:>10}", "phase", "mean us", "worst us");
    // Runs over the folded slots, not phases_, which may already hold a phase measured since the
    // last fold.
    for (std::size_t i = 0; i < stats.sum.size(); ++i)
        out += fmt::format("\n  {:<28} {:>10.1f} {:>10.1f}", phases_[i].name,
                           static_cast<double>(stats.sum[i]) / 1000.0 / static_cast<double>(std::max(stats.frames, 1L)),
                           static_cast<double>(stats.worst[i]) / 1000.0);
    return out;
}

// on_ is remembered so that the destructor never uses a start that was not taken. The phase text
// is not copied and must outlive the scope.
FrameTimings::Scope::Scope(std::string_view phase) : phase_(phase), on_(current().enabled()) {
    if (on_) start_ = current().mark();
}

FrameTimings::Scope::~Scope() {
    if (on_) current().addSince(phase_, start_);
}

}  // namespace engine
