#include "engine/log/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
// A few files of a few MB: enough for a long session and the one before it, never the disk.
constexpr std::size_t kLogFileBytes = 4u << 20;
constexpr std::size_t kLogFiles = 3;
constexpr auto kFlushEvery = std::chrono::seconds(3);
}  // namespace

void initLogging(const std::filesystem::path& file, bool toStderr) {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        // The log names the player's bikes and servers: for the user's eyes only, also after a rotation.
        spdlog::file_event_handlers privateFile;
        privateFile.after_open = [](const spdlog::filename_t&, std::FILE* f) { ::fchmod(::fileno(f), 0600); };
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogFileBytes,
                                                                                   kLogFiles, false, privateFile));
        } catch (const spdlog::spdlog_ex& e) {
            spdlog::warn("no log file {}: {}", file.string(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("lanesplit", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    spdlog::cfg::load_env_levels();  // SPDLOG_LEVEL=debug shows the breadcrumbs too
    // A game killed or stalled still leaves what it logged until a few seconds before.
    spdlog::flush_every(kFlushEvery);
}

void flushLog() { spdlog::default_logger()->flush(); }

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::string lines;
    std::vector<std::string> errors;
    mutable std::mutex read;
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(read);
        lines.append(msg.payload.data(), msg.payload.size());
        lines.push_back('\n');
        if (msg.level >= spdlog::level::err) errors.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()), level_(spdlog::default_logger()->level()) {
    spdlog::default_logger()->sinks().push_back(sink_);
    if (level_ > spdlog::level::debug) spdlog::default_logger()->set_level(spdlog::level::debug);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    spdlog::default_logger()->set_level(static_cast<spdlog::level::level_enum>(level_));
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard lock(sink_->read);
    return sink_->errors;
}

std::string LogCapture::text() const {
    std::lock_guard lock(sink_->read);
    return sink_->lines;
}

}  // namespace engine
