/*
 * Holds the program's one sink, made on first use; setting null puts a new, empty recording sink
 * in its place.
 */
#include "services/analytics_sink.h"

namespace {
std::unique_ptr<AnalyticsSink>& slot() {
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<RecordingAnalytics>();
    return sink;
}
}  // namespace

AnalyticsSink& AnalyticsSink::current() { return *slot(); }
void AnalyticsSink::setCurrent(std::unique_ptr<AnalyticsSink> sink) {
    slot() = sink ? std::move(sink) : std::make_unique<RecordingAnalytics>();
}
