// The content loaders on any data file. The input's first line names a file of the data folder
// ("bikes.json", "levels/city.json", "ui/garage.json"), the rest is its text; the loader the game
// reads that file with then runs on it. A broken file must stop with a ContentError naming it,
// never crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "career/map/career_map_data.h"
#include "career/missions/mission_map_points.h"
#include "career/missions_manager.h"
#include "core/bike_catalogue.h"
#include "core/racing_controller.h"
#include "core/scenario_content.h"
#include "core/sound_data.h"
#include "core/store_data.h"
#include "core/synced_data.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/l10n/localization.h"
#include "engine/ui/layout.h"
#include "fuzz/scratch_folder.h"
#include "riding/bike_templates.h"
#include "riding/traffic_content.h"
#include "runs/level_data.h"
#include "services/core/orvantis_settings.h"

namespace {

std::filesystem::path scratch;

const RaceCatalogue& shippedRaces() {
    static const RaceCatalogue races = RacingController::load();
    return races;
}

// Each file by the call the game reads it with; a folder's entry ends in '/'.
struct Loader {
    std::string_view file;
    void (*load)(const std::string& file);
};
const Loader kLoaders[] = {
    {"bikes.json", [](const std::string&) { BikeCatalogue::load(); }},
    {"countries.json", [](const std::string&) { BikeCatalogue::load(); }},
    {"store.json", [](const std::string&) { StoreData::load(); }},
    {"synced_data.json", [](const std::string&) { SyncedData::loadBuiltIn(); }},
    {"races.json", [](const std::string&) { RacingController::load(); }},
    {"career_map.json", [](const std::string&) { CareerMapData::load(shippedRaces()); }},
    {"missions_map.json", [](const std::string&) { MissionMapPoints::load(MissionsManager::missionCount); }},
    {"bike_models.json", [](const std::string&) { registerBikeTemplates(); }},
    {"traffic.json", [](const std::string& file) { TrafficContent::load(file); }},
    {"sounds.json", [](const std::string& file) { SoundData::load(file); }},
    {"scenario.json", [](const std::string& file) { ScenarioContent::load(file); }},
    {"l10n/English.json", [](const std::string&) { engine::Localization::instance().setLanguage("English"); }},
    {"services/OrvantisSettings.json",
     [](const std::string&) {
         Orvantis::OrvantisSettings::forget();
         Orvantis::OrvantisSettings::ins();
     }},
    {"levels/", [](const std::string& file) { LevelRecord::load(file); }},
    {"ui/",
     [](const std::string& file) {
         engine::World world;
         engine::ui::loadLayout(world, file);
     }},
};

const Loader* loaderFor(std::string_view file) {
    for (const Loader& l : kLoaders)
        if (l.file.ends_with('/') ? file.starts_with(l.file) : file == l.file) return &l;
    return nullptr;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A copy of the shipped data, so the fuzzed file never touches the checkout.
    static const fuzz::ScratchFolder folder("lanesplit-content-fuzz-");
    scratch = folder.path();
    std::filesystem::copy(LANESPLIT_DATA_DIR, scratch, std::filesystem::copy_options::recursive);
    engine::data::setDataDir(scratch);
    spdlog::set_level(spdlog::level::off);  // every input is a broken install
    // The templates are checked against the catalogue, the career map against the races.
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    shippedRaces();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const std::string name(input.substr(0, lineEnd));
    const Loader* loader = loaderFor(name);
    // Only files the game ships: a made-up name is the path check's business, not this target's.
    std::error_code error;
    if (!loader || name.find("..") != std::string::npos || !std::filesystem::is_regular_file(scratch / name, error))
        return 0;
    const auto file = scratch / name;
    const std::string shipped = readText(file);
    std::ofstream(file, std::ios::binary) << input.substr(lineEnd + 1);
    try {
        loader->load(name);
    } catch (const engine::data::ContentError&) {
        // the message names the file and the entry: what a broken install should get
    }
    std::ofstream(file, std::ios::binary) << shipped;
    return 0;
}
