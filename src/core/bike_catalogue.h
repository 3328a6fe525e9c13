#pragma once
// The bike catalogue and the country list, loaded from data/ at start. The application
// object owns the loaded catalogue; current() is what the player data counts owned bikes in.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/car_data.h"
#include "core/country_data.h"

class ContentReader;

struct BikeCatalogue {
    std::vector<CarData> cars;  // display order
    std::vector<CountryData> countries;
    // Platform achievements for owning three, five and eight bikes.
    std::array<std::string, 3> collectionAchievements;

    // Reads and checks data/bikes.json and data/countries.json; throws ContentError.
    static BikeCatalogue load(const std::filesystem::path& dataDir);
    static std::vector<CarData> readCars(const ContentReader& file);
    static std::vector<CountryData> readCountries(const ContentReader& file);

    // Every bike's index is its position, and every option's its position in its own list.
    void numberEntries();

    // The first bike with the model, else the first bike (nullptr only for an empty list).
    const CarData* getCarWithModel(std::string_view model) const;
    const CountryData* getCountryFromCode(std::string_view code) const;

    static const BikeCatalogue& current();
    static void setCurrent(BikeCatalogue catalogue);
};
