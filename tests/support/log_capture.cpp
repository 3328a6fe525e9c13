/*
 * Swaps spdlog's default logger for one that writes to a ring buffer, and puts the previous one
 * back on destruction. The buffer holds the latest 1000 messages; older ones drop out.
 */
#include "support/log_capture.h"

#include <spdlog/spdlog.h>

namespace test {

LogCapture::LogCapture()
    : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000)), previous_(spdlog::default_logger()) {
    // errors() relies on the level name coming first, as in "error disk full".
    sink_->set_pattern("%l %v");
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() { spdlog::set_default_logger(previous_); }

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> found;
    for (auto& line : sink_->last_formatted())
        if (line.rfind("error ", 0) == 0) found.push_back(line);
    return found;
}

std::string LogCapture::all() const {
    std::string text;
    for (auto& line : sink_->last_formatted()) text += line;
    return text;
}

}  // namespace test
