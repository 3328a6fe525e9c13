#pragma once
// A throwaway data folder for content tests; the loader points at it while alive.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/data/content.h"

struct TempDataDir {
    std::filesystem::path dir;
    TempDataDir() {
        static int n = 0;
        dir = std::filesystem::temp_directory_path() /
              ("lanesplit-data-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(dir);
        engine::data::setDataDir(dir);
    }
    ~TempDataDir() {
        engine::data::setDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& relative, const std::string& text) const {
        const auto p = dir / relative;
        std::filesystem::create_directories(p.parent_path());
        // Replaced whole, as an install replaces a file: a parse running on a worker meanwhile
        // reads the old text or the new, never a file cut short.
        const auto part = std::filesystem::path(p) += ".part";
        std::ofstream(part) << text;
        std::filesystem::rename(part, p);
    }
};
