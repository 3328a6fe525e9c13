#pragma once
// The bike catalogue and the country list, loaded from data/ at start. The application
// object owns the loaded catalogue; current() is what the player data counts owned bikes in.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/car_data.h"
#include "core/country_data.h"

namespace engine::data {
class Record;
}

struct BikeCatalogue {
    std::vector<CarData> cars;  // display order
    std::vector<CountryData> countries;
    // Platform achievements for owning three, five and eight bikes.
    std::array<std::string, 3> collectionAchievements;

    // Reads and checks data/bikes.json and data/countries.json from the data folder;
    // throws engine::data::ContentError naming the file and the entry.
    static BikeCatalogue load();
    static std::vector<CarData> readCars(engine::data::Record& file);
    static std::vector<CountryData> readCountries(engine::data::Record& file);

    // Every bike's index is its position, and every option's its position in its own list.
    void numberEntries() { numberCars(cars); }
    static void numberCars(std::vector<CarData>& list);

    // The first bike with the model, else the first bike (nullptr only for an empty list).
    const CarData* getCarWithModel(std::string_view model) const { return carWithModel(cars, model); }
    const CountryData* getCountryFromCode(std::string_view code) const { return countryWithCode(countries, code); }
    static const CarData* carWithModel(const std::vector<CarData>& list, std::string_view model);
    static const CountryData* countryWithCode(const std::vector<CountryData>& list, std::string_view code);

    static const BikeCatalogue& current();
    static void setCurrent(BikeCatalogue catalogue);
};
