// The content loader on any data file: the first byte picks the file (bikes, races, a level,
// sounds), the rest is its text. A broken file must stop with a ContentError naming it, never
// crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/bike_catalogue.h"
#include "core/racing_controller.h"
#include "core/sound_data.h"
#include "engine/data/content.h"
#include "runs/level_data.h"

namespace {

struct Target {
    const char* file;
    std::function<void()> load;
};
const Target kTargets[] = {
    {"bikes.json", [] { BikeCatalogue::load(); }},
    {"races.json", [] { RacingController::load(); }},
    {"levels/village.json", [] { LevelRecord::load("levels/village.json"); }},
    {"sounds.json", [] { SoundData::load("sounds.json"); }},
};

std::filesystem::path scratch;

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A copy of the shipped data, so the fuzzed file never touches the checkout.
    scratch = std::filesystem::temp_directory_path() / ("lanesplit-content-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::copy(LANESPLIT_DATA_DIR, scratch, std::filesystem::copy_options::recursive);
    engine::data::setDataDir(scratch);
    std::atexit([] { std::filesystem::remove_all(scratch); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Target& target = kTargets[data[0] % std::size(kTargets)];
    const auto file = scratch / target.file;
    const std::string shipped = readText(file);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    try {
        target.load();
    } catch (const engine::data::ContentError&) {
        // the message names the file and the entry: what a broken install should get
    }
    std::ofstream(file, std::ios::binary) << shipped;
    return 0;
}
