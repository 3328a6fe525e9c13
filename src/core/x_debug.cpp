#include "core/x_debug.h"

#include <spdlog/spdlog.h>

void xDebug::Log(std::string_view message) { spdlog::info("{}", message); }
void xDebug::LogError(std::string_view message) { spdlog::error("{}", message); }
